#pragma once

#include <jni.h>

#include <optional>
#include <string>

namespace jni {

// A Java string as true UTF-8, which is what a path must be; nothing for null.
std::optional<std::string> textOf(JNIEnv* env, jstring string);

}  // namespace jni

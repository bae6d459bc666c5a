#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace jni {

// UTF-16 as true UTF-8, which is what a path must be. A surrogate without its other half becomes
// '?', as Java itself writes it, so that a folder that Java made is the one found here.
std::string utf8Of(std::u16string_view units);

// A Java string as `utf8Of` gives it; nothing for null.
std::optional<std::string> textOf(JNIEnv* env, jstring string);

}  // namespace jni

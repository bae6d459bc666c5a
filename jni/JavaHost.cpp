/*
 * Calls static methods of the host's Java classes through JNI. A request's role and signature are
 * turned into a class path and a type descriptor, from which one shared function finds the method,
 * makes the arguments and calls it. The result is nothing when the call could not be made, and a
 * text, perhaps empty, once the method was called.
 */
#include "jni/JavaHost.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "jni/HostClasses.h"
#include "jni/JavaText.h"

namespace jni {

using namespace engine;

namespace {

constexpr const char* kReturnsText = "()Ljava/lang/String;";

// Releases every local reference that is made during its life.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : env_(env), pushed_(env->PushLocalFrame(kCapacity) == 0) {
        env->ExceptionClear();  // without a frame, the references last until the native returns
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() {
        // Popped only if the push worked, as it would otherwise take away a frame that belongs to
        // the caller.
        if (pushed_) env_->PopLocalFrame(nullptr);
    }

private:
    static constexpr jint kCapacity = 4;  // the class, two arguments and the result

    JNIEnv* env_;
    bool pushed_;
};

// Whether the last step threw. The exception is cleared.
bool threw(JNIEnv* env) {
    // Has to follow each JNI step that can throw, since most JNI functions must not be called
    // while an exception is pending.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

const char* classPathOf(HostClass role) {
    switch (role) {
        case HostClass::activity: return kActivityClass;
        case HostClass::bridge: return kBridgeClass;
        case HostClass::engineActivity: return kEngineActivityClass;
        case HostClass::glView: return kGlViewClass;
        case HostClass::utility: return kUtilityClass;
        case HostClass::analytics: return kAnalyticsClass;
    }
    // Reached only by a value outside the enum. With no default case, a compiler can warn of a
    // role that is left out above.
    return "";
}

}  // namespace

std::optional<std::string> JavaHost::call(const HostCall& call) {
    const char* const owner = classPathOf(call.owner);
    const std::string method(call.method);
    switch (call.signature) {
        case HostSignature::plain: return callStatic(owner, method, "()V", {});
        case HostSignature::takesText:
            return callStatic(owner, method, "(Ljava/lang/String;)V", {call.argument});
        case HostSignature::returnsText: return callStatic(owner, method, kReturnsText, {});
        // The activity itself is not passed on: a call that succeeds gives an empty text, and the
        // local frame releases the object.
        case HostSignature::returnsActivity:
            return callStatic(owner, method, format("()L%s;", kActivityClass), {});
    }
    return std::nullopt;
}

void JavaHost::showMessageBox(const std::string& title, const std::string& text) {
    constexpr const char* kSignature = "(Ljava/lang/String;Ljava/lang/String;)V";
    // Only a call that could not be made gets here. A method that threw gives an empty text, and
    // `callStatic` has logged it.
    if (!callStatic(kUtilityClass, "showMessageBox", kSignature, {title, text})) {
        logDebug("Failed to find static method id of showMessageBox");
    }
}

// The game only ever runs inside a native, so its thread is attached already.
std::optional<std::string> JavaHost::callStatic(const char* classPath, const std::string& method,
                                                const std::string& signature,
                                                std::initializer_list<std::string> arguments) {
    JNIEnv* env = nullptr;
    // Gives the environment of the current thread and fails on one that is not attached. `setVm`
    // must have been called before, as the pointer starts out null.
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return std::nullopt;
    const LocalFrame frame(env);

    jclass owner = env->FindClass(classPath);
    if (threw(env)) return std::nullopt;
    jmethodID id = env->GetStaticMethodID(owner, method.c_str(), signature.c_str());
    if (threw(env)) return std::nullopt;

    std::vector<jvalue> values;
    for (const std::string& argument : arguments) {
        values.push_back({.l = env->NewStringUTF(argument.c_str())});
        if (threw(env)) return std::nullopt;
    }

    jobject result = nullptr;
    // The return type ends a descriptor: `()V` is void, while those that return an object end in a
    // semicolon. JNI has a separate call for each.
    if (signature.ends_with('V')) {
        env->CallStaticVoidMethodA(owner, id, values.data());
    } else {
        result = env->CallStaticObjectMethodA(owner, id, values.data());
    }
    if (threw(env)) {
        logError("the host's " + method + " threw an exception");
        // Not nothing, because the method was found and called.
        return "";
    }
    // The text is copied out here, before the frame's destructor releases the Java string. A null
    // string gives an empty text.
    return signature == kReturnsText ? textOf(env, static_cast<jstring>(result)).value_or("") : "";
}

}  // namespace jni

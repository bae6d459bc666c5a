// Everything that the library exports. docs/host.md describes it for a host's author.

#include <jni.h>

#include "Classes/shell/HostCallbacks.h"
#include "engine/input/Input.h"
#include "jni/HostClasses.h"
#include "jni/HostedGame.h"
#include "jni/JavaText.h"

namespace AndroidJNI = sunquill::AndroidJNI;
using engine::input;
using jni::hostedGame;
using jni::textOf;

namespace {

// A host may report what it likes before it has a surface, but there is no game to hear it yet.
bool launched() { return hostedGame().isLaunched(); }

}  // namespace

// The VM calls this while it loads the library, so the host has its VM before a native can launch
// the game. The version returned is the one that `JavaHost` asks for.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    hostedGame().setVm(vm);
    return JNI_VERSION_1_4;
}

RENDERER_NATIVE(nativeSetFolders)(JNIEnv* env, jobject, jstring assets, jstring writable) {
    // A null string becomes an empty folder, which the next `nativeInit` refuses with a reason in
    // the log.
    hostedGame().setFolders(textOf(env, assets).value_or(""), textOf(env, writable).value_or(""));
}

RENDERER_NATIVE(nativeInit)(JNIEnv*, jobject, jint width, jint height) {
    // Not guarded by `launched`, as this is the call that launches the game.
    hostedGame().surfaceCreated(width, height);
}

RENDERER_NATIVE(nativeRender)(JNIEnv*, jobject, jlong nanoseconds) {
    // A frame that comes before the launch is dropped, not kept for later.
    if (launched()) hostedGame().frame(nanoseconds);
}

RENDERER_NATIVE(nativeTouchDown)(JNIEnv*, jobject, jint finger, jfloat x, jfloat y) {
    // The position is scaled by the surface of the latest `nativeInit` that was not refused.
    if (launched()) input().touchDown(finger, hostedGame().designPoint(x, y));
}

RENDERER_NATIVE(nativeTouchMove)(JNIEnv*, jobject, jint finger, jfloat x, jfloat y) {
    if (launched()) input().touchMove(finger, hostedGame().designPoint(x, y));
}

RENDERER_NATIVE(nativeTouchUp)(JNIEnv*, jobject, jint finger, jfloat x, jfloat y) {
    if (launched()) input().touchUp(finger, hostedGame().designPoint(x, y));
}

RENDERER_NATIVE(nativeTouchCancel)(JNIEnv*, jobject, jint finger) {
    // A cancelled touch has no position, so there is nothing to convert.
    if (launched()) input().touchCancel(finger);
}

RENDERER_NATIVE(nativeBackKey)(JNIEnv*, jobject) {
    if (launched()) input().backKey();
}

RENDERER_NATIVE(nativePause)(JNIEnv*, jobject) {
    // The guard is needed here, as `application` dereferences a pointer that is null until the
    // launch.
    if (launched()) hostedGame().application().applicationDidEnterBackground();
}

RENDERER_NATIVE(nativeResume)(JNIEnv*, jobject) {
    if (launched()) hostedGame().application().applicationWillEnterForeground();
}

BRIDGE_NATIVE(isAdColonyAdAvailable)(JNIEnv*, jobject) {
    // The bridge's natives go straight to the game's own callbacks, and are dropped before the
    // launch like the rest.
    if (launched()) AndroidJNI::isAdColonyAdAvailable();
}

BRIDGE_NATIVE(AdColonyVideoShown)(JNIEnv*, jobject) {
    if (launched()) AndroidJNI::AdColonyVideoShown();
}

BRIDGE_NATIVE(saveShareCallback)(JNIEnv*, jobject) {
    if (launched()) AndroidJNI::saveShareCallback();
}

BRIDGE_NATIVE(ScaleMyView)(JNIEnv* env, jobject, jstring percent) {
    const auto text = textOf(env, percent);
    // A null string is passed on as null, not as an empty text. The pointer is good only until
    // this native returns, because `text` owns the characters.
    if (launched()) AndroidJNI::ScaleMyView(text ? text->c_str() : nullptr);
}

// The natives of Probe.java: what a phone gives a host and plain Java lacks.

#include <GLES2/gl2.h>
#include <jni.h>
#include <jvmti.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "jni/JavaText.h"
#include "tools/playback/OffscreenContext.h"

// Builds the symbol name by which the JVM finds a native method, so `PROBE_NATIVE(jint,
// localReferences)` defines `Java_org_sunquill_test_Probe_localReferences`. The Java package,
// class and method names must match it exactly.
#define PROBE_NATIVE(type, name) \
    extern "C" JNIEXPORT type JNICALL Java_org_sunquill_test_Probe_##name

namespace {

playback::OffscreenContext context;
jvmtiEnv* tools = nullptr;
std::FILE* heard = nullptr;  // what standard error has taken since `listenToLog`
int standardError = -1;      // where it went before

// Travels through the heap walk as its user data: the thread to look for goes in, the count comes
// out.
struct Census {
    jlong thread;
    jint localReferences = 0;
};

jint JNICALL countLocalRoot(jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo* info, jlong,
                            jlong, jlong, jlong*, jlong*, jint, void* data) {
    Census& census = *static_cast<Census*>(data);
    // `info` is a union, so `jni_local` may be read only once the kind is known to be a JNI local.
    if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL && info->jni_local.thread_id == census.thread) {
        ++census.localReferences;
    }
    return 0;  // the roots are enough
}

jbyteArray byteArray(JNIEnv* env, const std::string& bytes) {
    const auto size = static_cast<jsize>(bytes.size());
    jbyteArray array = env->NewByteArray(size);
    // On failure `NewByteArray` returns null with an OutOfMemoryError pending, which Java sees
    // once the native returns.
    if (array)
        env->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    if (vm->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_2) != JNI_OK) return JNI_ERR;
    // `FollowReferences` is refused without this capability, so loading the library fails here
    // rather than at the first census.
    const jvmtiCapabilities wanted{.can_tag_objects = 1};
    return tools->AddCapabilities(&wanted) == JVMTI_ERROR_NONE ? JNI_VERSION_1_4 : JNI_ERR;
}

PROBE_NATIVE(jboolean, createContext)(JNIEnv*, jclass) { return context.makeCurrent(); }

PROBE_NATIVE(void, destroyContext)(JNIEnv*, jclass) { context.close(); }

PROBE_NATIVE(jintArray, readPixels)(JNIEnv* env, jclass, jint width, jint height) {
    // One `jint` holds the four bytes of a pixel, and rows come bottom first. On a little-endian
    // machine opaque red, bytes 255, 0, 0, 255, reads as 0xFF0000FF.
    const jint count = width * height;
    std::vector<jint> pixels(count);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    jintArray array = env->NewIntArray(count);
    if (array) env->SetIntArrayRegion(array, 0, count, pixels.data());
    return array;
}

PROBE_NATIVE(jint, localReferences)(JNIEnv*, jclass, jlong thread) {
    Census census{thread};
    const jvmtiHeapCallbacks callbacks{.heap_reference_callback = countLocalRoot};
    // With no initial object the walk starts from the heap roots, among which are the JNI locals.
    // A failed walk gives -1, which no count can be.
    const jvmtiError error = tools->FollowReferences(0, nullptr, nullptr, &callbacks, &census);
    return error == JVMTI_ERROR_NONE ? census.localReferences : -1;
}

PROBE_NATIVE(void, listenToLog)(JNIEnv*, jclass) {
    std::fflush(stderr);
    heard = std::tmpfile();
    // The duplicate keeps the old destination open while descriptor 2 points at the temporary
    // file. `heardLog` needs it to switch back, so the two calls go in pairs.
    standardError = dup(STDERR_FILENO);
    if (heard) dup2(fileno(heard), STDERR_FILENO);
}

PROBE_NATIVE(jbyteArray, heardLog)(JNIEnv* env, jclass) {
    std::fflush(stderr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    std::string bytes;
    // The redirected descriptor shares its offset with `heard`, which therefore stands behind the
    // last byte written and must be rewound.
    if (heard && std::fseek(heard, 0, SEEK_SET) == 0) {
        for (int byte; (byte = std::fgetc(heard)) != EOF;) bytes += static_cast<char>(byte);
    }
    if (heard) std::fclose(heard);
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);  // for the watcher of the test
    return byteArray(env, bytes);
}

PROBE_NATIVE(jbyteArray, utf8)(JNIEnv* env, jclass, jstring text) {
    return byteArray(env, jni::textOf(env, text).value_or(""));
}

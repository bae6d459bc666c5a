// Part of every sanitized target, so that the leak checker needs no settings in the environment.

#include <dlfcn.h>
#include <link.h>

#include <cstring>

// Fontconfig links its settings by offsets, which the checker cannot follow.
// D-Bus keeps the connection that SDL opens for the desktop's services until the process ends, and
// frees it only when asked to shut down, which SDL leaves to the program.
extern "C" [[gnu::weak, gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}

extern "C" [[gnu::weak, gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The checker guesses the size of a loaded library's thread-local block from the block's address,
// and crashes where the GL driver's happens to lie so as to mislead it. It still finds those
// blocks without the guess, as allocations of the dynamic linker.
extern "C" [[gnu::weak, gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// The GL driver leaks what it holds each time that it is unloaded, as the window closes, and the
// checker cannot name a library that is gone, so no suppression could single those leaks out.
// Kept to the end, the driver's own globals still reach them. Every other library unloads as usual.
extern "C" [[gnu::weak, gnu::visibility("default")]] int dlclose(void* handle) {
    static const auto unload = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "dlclose"));
    link_map* library = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, static_cast<void*>(&library)) == 0 && library &&
        library->l_name && std::strstr(library->l_name, "/dri/")) {
        return 0;
    }
    return unload(handle);
}

// Part of every sanitized target, so that the leak checker needs no settings in the environment.

// Fontconfig links its settings by offsets, which the checker cannot follow.
extern "C" [[gnu::weak, gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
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

// Part of every sanitized target, so that the leak checker needs no settings in the environment.

// Fontconfig links its settings by offsets, which the checker cannot follow.
extern "C" [[gnu::weak, gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" [[gnu::weak, gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}

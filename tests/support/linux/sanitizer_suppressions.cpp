/// Fontconfig keeps its patterns by offset, which hides them from the leak checker, and D-Bus never
/// frees one buffer of its first connection. Neither grows, and we call neither ourselves.
/// RtAudio 5.2 loses half a kilobyte of PulseAudio's for each stream, out of our reach.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:pa_xmalloc\n";
}

/// When the thread-local block of a loaded library happens to lie 16 bytes into a page, the checker
/// takes what precedes it for an old glibc's header and crashes at exit. Without that guess the
/// blocks are still scanned, as allocations of the dynamic loader.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

/// PulseAudio hands objects to its own thread through atomics that the race checker cannot see.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions() {
    return "race:libpulsecommon\n";
}

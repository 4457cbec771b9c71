// The leak checker of sanitizer builds asks the program for suppressions through this hook. Memory that
// the D-Bus client library keeps for itself (SDL talks to D-Bus under X11) is released only when the
// process ends, which the checker cannot tell from a leak of ours.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The runtime's tracking of dynamic thread-local storage records a bogus range for the software GL
// driver's threads on some frames, and the leak checker's tracer then crashes at exit. Dynamic TLS holds
// none of our allocations, so the window build leaves it unscanned.
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

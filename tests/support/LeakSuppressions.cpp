// fontconfig leaks a few bytes while it parses its configuration, once per
// process; LeakSanitizer is told to overlook that library and nothing else.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

#include <dlfcn.h>

// Leaks that are not ours: a Java machine is never torn down, and the graphics driver keeps its caches.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libjvm.so\nleak:libjava.so\nleak:libzip.so\nleak:_dri.so\nleak:libEGL_mesa.so\nleak:libgallium\n";
}

// A library that has been unloaded has no name in a leak's report, and could not be told from our own code.
extern "C" int dlclose(void* /*handle*/) noexcept {
    return 0;
}

// The leak checker misreads the thread-local storage of libraries that are loaded late, and crashes on it.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}

// Settings of the sanitizer runtimes, read by them before main.
extern "C" {

const char* __asan_default_options() { return "detect_leaks=1:check_initialization_order=1:strict_string_checks=1"; }

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

// host/sanitizers/lsan.supp
const char* __lsan_default_suppressions() {
  return
#include "lsan_suppressions.inc"
      ;
}
}

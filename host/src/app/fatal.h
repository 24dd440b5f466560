#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kelvara {

// Ends the start-up: the message on the standard error stream, then exit code 1.
[[noreturn]] inline void fatal_stop(const std::string& message) {
  std::fprintf(stderr, "kelvara: %s\n", message.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace kelvara

#pragma once

#include <string>

#include "shell/outcome.h"

namespace kelvara::commands {

// Answer of a command whose body this build does not have yet.
inline Outcome unavailable(const std::string& command) {
  return Outcome::error(command + " is not available in this build");
}

}  // namespace kelvara::commands

#pragma once

#include <optional>
#include <string>

namespace kelvara::commands {

// The trimmed path; a leading "~" is replaced by `home` when one is given (plain
// concatenation: "~x" becomes home + "x").
std::string expand_home_prefix(const std::string& path, const std::optional<std::string>& home);

// `HOME` from the environment, when it is set and valid UTF-8.
std::optional<std::string> home_from_environment();

}  // namespace kelvara::commands

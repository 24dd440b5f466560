#pragma once

#include <optional>
#include <string>

namespace kelvara::sql {

// The file name of a database URL: "sqlite:" and a plain name in the configuration
// folder (no path separator, no "..", no NUL, not empty). Nothing for any other URL.
std::optional<std::string> database_file_name(const std::string& url);

}  // namespace kelvara::sql

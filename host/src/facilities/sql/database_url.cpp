/*
 * Accepts "sqlite:wallet.db" as "wallet.db" and rejects names that could leave the folder.
 */
#include "facilities/sql/database_url.h"

#include <string_view>

namespace kelvara::sql {

std::optional<std::string> database_file_name(const std::string& url) {
  constexpr std::string_view kScheme = "sqlite:";
  if (!url.starts_with(kScheme)) return std::nullopt;
  std::string name = url.substr(kScheme.size());
  // The explicit length 3 keeps the NUL among the characters searched for.
  if (name.empty() || name == "." || name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos ||
      name.find("..") != std::string::npos)
    return std::nullopt;
  return name;
}

}  // namespace kelvara::sql

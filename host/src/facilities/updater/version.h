#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvara::updater {

// A semantic version (major.minor.patch, optional pre-release; build metadata is
// accepted and ignored for precedence). A leading "v" is accepted.
struct Version {
  unsigned long long major = 0, minor = 0, patch = 0;
  std::vector<std::string> pre;  // dot-separated pre-release identifiers

  static std::optional<Version> parse(std::string_view text);
  // Negative, zero or positive as `a` has lower, equal or higher precedence than `b`.
  friend int compare(const Version& a, const Version& b);
};

}  // namespace kelvara::updater

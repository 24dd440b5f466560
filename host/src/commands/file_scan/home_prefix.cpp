/*
 * Trims a path and puts a home folder in place of its leading tilde; the home folder can be read
 * from the environment.
 */
#include "commands/file_scan/home_prefix.h"

#include <glib.h>

#include <cstdlib>

#include "platform/unicode_space.h"

namespace kelvara::commands {

std::string expand_home_prefix(const std::string& path, const std::optional<std::string>& home) {
  std::string trimmed = trim_unicode_space(path);
  // With home "/home/u", " ~/docs " becomes "/home/u/docs"; without a home the tilde stays.
  if (home && !trimmed.empty() && trimmed.front() == '~') return *home + trimmed.substr(1);
  return trimmed;
}

std::optional<std::string> home_from_environment() {
  const char* home = std::getenv("HOME");  // NOLINT(concurrency-mt-unsafe): the host never changes its environment
  if (!home || !g_utf8_validate(home, -1, nullptr)) return std::nullopt;
  return std::string(home);
}

}  // namespace kelvara::commands

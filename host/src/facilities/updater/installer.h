#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelvara::updater {

// Replaces the file at `target` with `bytes`: a new file in the same folder (mode 0755),
// written and flushed to disk, then renamed over the target in one step, so the target
// is at every moment either the old file or the complete new one. Answers the error
// text on failure, leaving the target untouched and no temporary file behind.
std::optional<std::string> replace_executable(const std::filesystem::path& target, std::string_view bytes);

}  // namespace kelvara::updater

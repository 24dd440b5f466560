#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvara {

// Starts `program` with `args` as a new, independent process (no shell; the child is
// not a zombie of this one). Returns the error text when it could not be started.
std::optional<std::string> spawn_detached(const std::filesystem::path& program, const std::vector<std::string>& args);

// Restarts the application: starts `program` with `args` first and only when that
// worked calls `finish` (the exit clean-up, which ends this process). When the new
// process cannot start, returns the error and this process keeps running.
std::optional<std::string> restart_process(const std::filesystem::path& program, const std::vector<std::string>& args,
                                           const std::function<void()>& finish);

}  // namespace kelvara

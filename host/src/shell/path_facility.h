#pragma once

#include <filesystem>
#include <optional>

#include "shell/app_handle.h"
#include "shell/facility.h"

namespace kelvara {

// "plugin:path|*": lexical path functions and the user's and application's folders.
class PathFacility : public Facility {
 public:
  explicit PathFacility(const AppPaths& paths) : paths_(paths) {}
  bool handle(const std::string& command, const Json& args, const Responder& responder) override;

  // The folder of a base-directory number (1 audio … 23 templates), or nothing.
  std::optional<std::filesystem::path> base_directory(std::uint64_t directory) const;

 private:
  // The base directory, with `path` (relative, staying inside it) when given.
  Outcome resolve_directory(std::uint64_t directory, const Json* path) const;
  const AppPaths& paths_;
};

}  // namespace kelvara

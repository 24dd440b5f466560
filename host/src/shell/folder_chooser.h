#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kelvara {

struct FolderRequest {
  std::optional<std::string> title;
  std::optional<std::string> default_path;  // the folder the chooser starts in
};

// The window's native single-folder chooser.
class FolderChooser {
 public:
  // The chosen folder, or nothing when the user cancelled.
  using Done = std::function<void(std::optional<std::string> folder)>;
  virtual ~FolderChooser() = default;
  // Called on the main thread. Shows the chooser without blocking and calls `done` once,
  // on the main thread, when it closes.
  virtual void choose_folder(const FolderRequest& request, Done done) = 0;
};

}  // namespace kelvara

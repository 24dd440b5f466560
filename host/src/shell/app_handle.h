#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/task_runtime.h"
#include "shell/event_hub.h"
#include "shell/folder_chooser.h"
#include "shell/resource_table.h"
#include "shell/url_opener.h"

namespace kelvara {

namespace sql {
class Bridge;
}

struct AppPaths {
  std::filesystem::path config_dir;  // databases
  std::filesystem::path data_dir;    // "file-scans", web-view data
  std::filesystem::path executable;  // captured at start (an update replaces the file)
  std::vector<std::string> args;     // command-line arguments, program path excluded
};

// Everything the host's commands and facilities share: the application handle.
struct AppHandle {
  AppPaths paths;
  EventHub events;
  ResourceTable resources;
  TaskRuntime tasks;
  std::shared_ptr<sql::Bridge> sql;               // the database bridge's loaded databases
  std::shared_ptr<UrlOpener> opener;              // the desktop's default handler
  std::shared_ptr<FolderChooser> folder_chooser;  // set by the window; none in the harness
  // Starts the new process and ends this one; returns the error when it could not start.
  std::function<std::optional<std::string>()> restart;
};

// The application's folders under the user's configuration and data folders.
AppPaths default_app_paths(int argc, char** argv);

}  // namespace kelvara

/*
 * Gathers the application's folders, its executable and its arguments, building the folder paths
 * without creating anything.
 */
#include <glib.h>

#include "build_settings.h"
#include "shell/app_handle.h"

namespace kelvara {

AppPaths default_app_paths(int argc, char** argv) {
  AppPaths paths;
  paths.config_dir = std::filesystem::path(g_get_user_config_dir()) / build::kIdentifier;
  paths.data_dir = std::filesystem::path(g_get_user_data_dir()) / build::kIdentifier;
  std::error_code ec;
  paths.executable = std::filesystem::read_symlink("/proc/self/exe", ec);
  // The fallback resolves against the current directory, so it needs the one the process was
  // started in.
  if (ec && argc > 0) paths.executable = std::filesystem::absolute(argv[0], ec);
  for (int i = 1; i < argc; ++i) paths.args.emplace_back(argv[i]);
  return paths;
}

}  // namespace kelvara

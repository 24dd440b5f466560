#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "shell/asset_table.h"

namespace kelvara {

struct WindowConfig {
  std::string label;
  std::string title;
  std::string url;  // the page it opens
  int width;
  int height;
  int min_width;
  int min_height;
};

struct SemVer {
  std::uint64_t major = 0, minor = 0, patch = 0;
};

// The compiled-in configuration the window needs before anything opens: identity, the
// one window, its icon and the embedded assets. Built once at start, then read only.
struct AppContext {
  std::string product_name;
  std::string version;
  SemVer package_version;
  std::string identifier;
  WindowConfig window;
  std::span<const unsigned char> icon_rgba;  // 32x32, 8-bit RGBA
  int icon_size;
  const AssetTable* assets;
};

// Builds the context; throws std::runtime_error when a part of it is unusable.
AppContext build_app_context();

// Builds the context on a thread of its own with an 8 MiB stack and joins it. Ends the
// process when the thread cannot be created (fatal stop) or the build fails (code 101).
AppContext build_app_context_on_thread(const std::function<AppContext()>& build = build_app_context);

}  // namespace kelvara

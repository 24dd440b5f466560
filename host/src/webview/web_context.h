#pragma once

#include <webkit2/webkit2.h>

#include <filesystem>

#include "shell/asset_table.h"
#include "webview/gobject_ptr.h"

namespace kelvara::webview {

// The web view's context: its data (local storage among it) kept in folders under the
// application's data folder, so it survives restarts, and the embedded assets served
// on the app's scheme. Automation (WebDriver) is allowed only when asked for.
GObjectPtr<WebKitWebContext> create_web_context(const std::filesystem::path& data_dir, const AssetTable& assets,
                                                bool automation);

}  // namespace kelvara::webview

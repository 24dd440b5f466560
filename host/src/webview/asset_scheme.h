#pragma once

#include <webkit2/webkit2.h>

#include "shell/asset_table.h"

namespace kelvara::webview {

// Serves the embedded assets on "kelvara://localhost/": registers the scheme on the
// context as secure (crypto.subtle) and CORS-enabled (module scripts).
void register_asset_scheme(WebKitWebContext* context, const AssetTable& assets);

}  // namespace kelvara::webview

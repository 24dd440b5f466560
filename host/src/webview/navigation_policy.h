#pragma once

#include <webkit2/webkit2.h>

#include "shell/url_opener.h"

namespace kelvara::webview {

// Keeps the view on the app's origin: every navigation and new-window request to
// another origin is cancelled; a user's click on an address in the opener's scope is
// handed to `opener` (the desktop's default browser) instead. `opener` outlives the view.
void keep_view_on_app_origin(WebKitWebView* view, UrlOpener* opener);

}  // namespace kelvara::webview

#pragma once

#include <string>

namespace kelvara::webview {

// The script injected at document start into the top frame of the app's own pages:
// the bridge object `window.__KELVARA__`, the opener's click rule and the dialog's
// alert and confirm. `token` is this launch's secret, which every message to the host
// carries.
std::string page_start_script(const std::string& token);

}  // namespace kelvara::webview

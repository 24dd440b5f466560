#pragma once

#include <string>
#include <string_view>

namespace kelvara::content_policy {

// The content-security policy of every page the app's origin serves: scripts from the app
// only (WebAssembly may compile), no frames, objects or base changes, connections to the
// app only, styles from the app and the web-font host (style attributes allowed), fonts
// from the app and the web-font hosts, images from the app, data:, blob: and https:.
// `font_host` serves the stylesheet, `font_files_host` the fonts it names; each counts by
// its origin, and one that is not a plain http(s) address is left out.
std::string page_policy(std::string_view font_host, std::string_view font_files_host);

// The policy of this build's settings.
const std::string& build_page_policy();

}  // namespace kelvara::content_policy

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvara::app_origin {

// The application's own origin, where the embedded assets are served.
inline constexpr std::string_view kScheme = "kelvara";
inline constexpr std::string_view kOrigin = "kelvara://localhost";
inline constexpr std::string_view kStartUrl = "kelvara://localhost/index.html";

// Whether `uri` is a page of the application's own origin.
bool is_app_uri(std::string_view uri);

// What the window does with a navigation: load it (a page of the app's origin, a blob
// of it, an empty frame), or refuse it and, when it was the user's own click on an
// address the opener accepts, hand that address (as the opener has it) to the default
// browser.
struct NavigationVerdict {
  bool allow;
  std::optional<std::string> open_outside;
};
NavigationVerdict judge_navigation(std::string_view uri, bool user_initiated);

}  // namespace kelvara::app_origin

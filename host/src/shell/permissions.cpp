/*
 * Holds the fixed list of facility commands granted to the page and answers whether a name is on
 * it. The list is built and sorted once, on first use, then searched by bisection. Apart from it
 * stand the check of which address schemes the opener accepts and the text for a command that is
 * not granted.
 */
#include "shell/permissions.h"

#include <algorithm>
#include <initializer_list>

namespace kelvara::permissions {
namespace {

// Writes names in the form the page calls them, so "path" with "join" becomes "plugin:path|join".
void add(std::vector<std::string>& out, std::string_view facility, std::initializer_list<std::string_view> commands) {
  for (auto c : commands) out.push_back("plugin:" + std::string(facility) + "|" + std::string(c));
}

std::vector<std::string> build() {
  std::vector<std::string> v;
  add(v, "app",
      {"bundle_type", "identifier", "name", "register_listener", "remove_listener", "version", "shell_version"});
  add(v, "event", {"emit", "emit_to", "listen", "unlisten"});
  add(v, "image", {"from_bytes", "from_path", "new", "rgba", "size"});
  add(v, "menu",
      {"append",
       "create_default",
       "get",
       "insert",
       "is_checked",
       "is_enabled",
       "items",
       "new",
       "popup",
       "prepend",
       "remove",
       "remove_at",
       "set_accelerator",
       "set_as_app_menu",
       "set_as_help_menu_for_nsapp",
       "set_as_window_menu",
       "set_as_windows_menu_for_nsapp",
       "set_checked",
       "set_enabled",
       "set_icon",
       "set_text",
       "text"});
  // These match the commands PathFacility::handle knows. A command added there needs an entry here
  // as well, or is_allowed() turns it down.
  add(v, "path",
      {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve", "resolve_directory"});
  add(v, "resources", {"close"});
  add(v, "tray",
      {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template", "set_menu",
       "set_show_menu_on_left_click", "set_temp_dir_path", "set_title", "set_tooltip", "set_visible"});
  add(v, "webview", {"get_all_webviews", "internal_toggle_devtools", "webview_position", "webview_size"});
  add(v, "window",
      {"available_monitors",
       "current_monitor",
       "cursor_position",
       "get_all_windows",
       "inner_position",
       "inner_size",
       "internal_toggle_maximize",
       "is_always_on_top",
       "is_closable",
       "is_decorated",
       "is_enabled",
       "is_focused",
       "is_fullscreen",
       "is_maximizable",
       "is_maximized",
       "is_minimizable",
       "is_minimized",
       "is_resizable",
       "is_visible",
       "monitor_from_point",
       "outer_position",
       "outer_size",
       "primary_monitor",
       "scale_factor",
       "theme",
       "title"});
  add(v, "sql", {"batch", "close", "execute", "load", "select"});
  add(v, "updater", {"check", "download", "download_and_install", "install"});
  add(v, "opener", {"open_url", "reveal_item_in_dir"});
  add(v, "dialog", {"open"});
  // is_allowed() searches by bisection and would miss granted names in an unsorted list. Sorting
  // here lets the groups above stand in any order.
  std::sort(v.begin(), v.end());
  return v;
}

bool starts_with_ci(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

const std::vector<std::string>& allowed_commands() {
  // Initialization of a local static runs once even when threads race to it, and the returned
  // reference stays valid until the program exits.
  static const std::vector<std::string> commands = build();
  return commands;
}

bool is_allowed(std::string_view name) {
  const auto& v = allowed_commands();
  // Names must match exactly, including case. The comparison orders by bytes just as the sort in
  // build() does, which bisection depends on, and compares views so that no string is built for
  // the lookup.
  return std::binary_search(v.begin(), v.end(), name,
                            [](const auto& a, const auto& b) { return std::string_view(a) < std::string_view(b); });
}

bool url_in_opener_scope(std::string_view url) {
  // URL schemes are case-insensitive; the scope names their lower-case forms.
  // "otpauth:" hands a two-factor setup to the desktop's authenticator app.
  for (std::string_view prefix : {"mailto:", "tel:", "http://", "https://", "otpauth://"})
    if (starts_with_ci(url, prefix)) return true;
  return false;
}

// The text includes the full name as called, for example "plugin:window|close not allowed: ...".
std::string refusal(std::string_view name) {
  return std::string(name) + " not allowed: the command is not granted to this page";
}

}  // namespace kelvara::permissions

/*
 * Answers the page's window and web view commands by reading GTK, GDK and WebKit state and turning
 * it into JSON. A window command is tried first as a query about the display; only when that gives
 * nothing does the handler look up the grant, compare the label and pick a branch. Both handlers
 * return false for a command they do not take, and true once the responder has an answer, which
 * may be an error. Nothing is cached: each call reads the widgets again.
 */
#include "webview/window_facility.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shell/permissions.h"

namespace kelvara::webview {
namespace {

// GTK counts in logical pixels, so 740 by 460 at scale 2 goes out as 1480 by 920.
Json size_json(int width, int height, int scale) { return {{"width", width * scale}, {"height", height * scale}}; }
// The sign is kept: x = -960 at scale 2 becomes -1920, as for a monitor to the left of the origin.
Json point_json(int x, int y, int scale) { return {{"x", x * scale}, {"y", y * scale}}; }

// A null monitor becomes JSON null, so callers can pass on a GDK lookup that found none. Each
// monitor is converted with its own scale factor, not the window's.
Json monitor_json(GdkMonitor* monitor) {
  if (!monitor) return nullptr;
  GdkRectangle geometry, work;
  gdk_monitor_get_geometry(monitor, &geometry);
  gdk_monitor_get_workarea(monitor, &work);
  const int scale = gdk_monitor_get_scale_factor(monitor);
  // GDK owns this string, so it is copied into the JSON and not freed here.
  const char* model = gdk_monitor_get_model(monitor);
  return {{"name", model ? Json(model) : Json(nullptr)},
          {"size", size_json(geometry.width, geometry.height, scale)},
          {"position", point_json(geometry.x, geometry.y, scale)},
          {"workArea",
           {{"size", size_json(work.width, work.height, scale)}, {"position", point_json(work.x, work.y, scale)}}},
          {"scaleFactor", scale}};
}

// The label the call names; answers the error and returns false for another window.
bool names(const Json& args, const std::string& label, const Responder& responder) {
  // Missing arguments, a missing label and a null label all mean this window. A label of another
  // type, such as 5, ends in the error below.
  if (!args.is_object() || !args.contains("label") || args["label"].is_null()) return true;
  if (args["label"].is_string() && args["label"].get<std::string>() == label) return true;
  responder.fail("window not found");
  return false;
}

// A page coordinate as a screen coordinate; past the range of int it stays at the edge
// (converting such a double to int is undefined).
int screen_coordinate(double value) {
  // This test must come before the clamp: comparisons with NaN are false, so clamp would hand it
  // on to the cast. Other values lose their fraction, 2.9 giving 2, and 1e12 stops at 2147483647.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

bool has_state(GtkWindow* window, GdkWindowState state) {
  // The GdkWindow exists only once the widget is realized; before that, every state reads as
  // false.
  GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window));
  return gdk && (gdk_window_get_state(gdk) & state);
}

std::string theme_of(GtkWidget* widget) {
  gboolean prefer_dark = FALSE;
  gchar* theme = nullptr;
  // g_object_get hands back its own copy of the theme name, hence the g_free below, which also
  // accepts null.
  g_object_get(gtk_widget_get_settings(widget), "gtk-application-prefer-dark-theme", &prefer_dark, "gtk-theme-name",
               &theme, nullptr);
  // Either sign is enough: "Adwaita-dark" is dark without the preference. The suffix test is
  // case-sensitive.
  const bool dark = prefer_dark || (theme && g_str_has_suffix(theme, "-dark"));
  g_free(theme);
  return dark ? "dark" : "light";
}

}  // namespace

// An empty optional tells handle() to go on with the window commands. A JSON null is different: it
// is a complete answer, for instance when there is no primary monitor.
std::optional<Outcome> WindowFacility::display_query(const std::string& command, const Json& args,
                                                     GdkDisplay* display) const {
  if (command == "get_all_windows") return Outcome::ok(Json::array({label_}));
  if (command == "primary_monitor") return Outcome::ok(monitor_json(gdk_display_get_primary_monitor(display)));
  if (command == "available_monitors") {
    Json monitors = Json::array();
    for (int i = 0; i < gdk_display_get_n_monitors(display); ++i)
      monitors.push_back(monitor_json(gdk_display_get_monitor(display, i)));
    return Outcome::ok(std::move(monitors));
  }
  if (command == "monitor_from_point") {
    // The object test comes first because value() throws on other types. A missing member reads as
    // null, which is no number, so missing and mistyped coordinates share one error.
    if (!args.is_object() || !args.value("x", Json()).is_number() || !args.value("y", Json()).is_number())
      return Outcome::error("missing or invalid `x` or `y`");
    return Outcome::ok(monitor_json(gdk_display_get_monitor_at_point(
        display, screen_coordinate(args["x"].get<double>()), screen_coordinate(args["y"].get<double>()))));
  }
  if (command == "cursor_position") {
    int x = 0, y = 0;
    gdk_device_get_position(gdk_seat_get_pointer(gdk_display_get_default_seat(display)), nullptr, &x, &y);
    return Outcome::ok(point_json(x, y, 1));
  }
  return std::nullopt;
}

bool WindowFacility::handle(const std::string& command, const Json& args, const Responder& responder) {
  GtkWidget* widget = GTK_WIDGET(window_);
  GdkDisplay* display = gtk_widget_get_display(widget);
  if (auto answer = display_query(command, args, display)) {
    responder.answer(std::move(*answer));
    return true;
  }
  // Every other granted command is a query or action on one named window.
  if (!permissions::is_allowed("plugin:window|" + command)) return false;
  // names() has already sent the error, so the command counts as handled.
  if (!names(args, label_, responder)) return true;

  const int scale = gtk_widget_get_scale_factor(widget);
  // Null until the window is realized. The branches that use it then answer zeros, or null for the
  // monitor.
  GdkWindow* gdk = gtk_widget_get_window(widget);
  if (command == "title") {
    const char* title = gtk_window_get_title(window_);
    responder.ok(title ? title : "");
  } else if (command == "scale_factor") {
    responder.ok(scale);
  } else if (command == "theme") {
    responder.ok(theme_of(widget));
  } else if (command == "inner_size") {
    responder.ok(size_json(gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget), scale));
  } else if (command == "outer_size" || command == "outer_position") {
    GdkRectangle frame{0, 0, 0, 0};
    // Frame extents take in the window manager's title bar and borders; the inner queries leave
    // them out.
    if (gdk) gdk_window_get_frame_extents(gdk, &frame);
    responder.ok(command == "outer_size" ? size_json(frame.width, frame.height, scale)
                                         : point_json(frame.x, frame.y, scale));
  } else if (command == "inner_position") {
    int x = 0, y = 0;
    if (gdk) gdk_window_get_origin(gdk, &x, &y);
    responder.ok(point_json(x, y, scale));
  } else if (command == "current_monitor") {
    responder.ok(gdk ? monitor_json(gdk_display_get_monitor_at_window(display, gdk)) : Json(nullptr));
  } else if (command == "internal_toggle_maximize") {
    // A maximised window can be restored even if it is not resizable, but a fixed-size one is not
    // maximised, and the call still succeeds. The window manager acts later, so a query right
    // afterwards may give the old state.
    if (gtk_window_is_maximized(window_))
      gtk_window_unmaximize(window_);
    else if (gtk_window_get_resizable(window_))
      gtk_window_maximize(window_);
    responder.ok();
  } else if (command == "is_always_on_top") {
    responder.ok(has_state(window_, GDK_WINDOW_STATE_ABOVE));
  } else if (command == "is_fullscreen") {
    responder.ok(has_state(window_, GDK_WINDOW_STATE_FULLSCREEN));
  } else if (command == "is_minimized") {
    responder.ok(has_state(window_, GDK_WINDOW_STATE_ICONIFIED));
  } else if (command == "is_maximized") {
    responder.ok(static_cast<bool>(gtk_window_is_maximized(window_)));
  } else if (command == "is_focused") {
    responder.ok(static_cast<bool>(gtk_window_is_active(window_)));
  } else if (command == "is_decorated") {
    responder.ok(static_cast<bool>(gtk_window_get_decorated(window_)));
  } else if (command == "is_resizable" || command == "is_maximizable") {
    responder.ok(static_cast<bool>(gtk_window_get_resizable(window_)));
  } else if (command == "is_closable") {
    responder.ok(static_cast<bool>(gtk_window_get_deletable(window_)));
  } else if (command == "is_minimizable") {
    responder.ok(true);
  } else if (command == "is_enabled") {
    responder.ok(static_cast<bool>(gtk_widget_is_sensitive(widget)));
  } else {  // is_visible
    // Any granted command without a branch above lands here, so a newly granted one needs its own
    // branch.
    responder.ok(static_cast<bool>(gtk_widget_get_visible(widget)));
  }
  return true;
}

bool WebviewFacility::handle(const std::string& command, const Json& args, const Responder& responder) {
  GtkWidget* widget = GTK_WIDGET(view_);
  if (command == "get_all_webviews") {
    responder.ok(Json::array({{{"label", label_}, {"windowLabel", label_}}}));
    return true;
  }
  // Checked before the label so that an unknown command is left unanswered. A new command must be
  // added here as well as below.
  if (command != "webview_position" && command != "webview_size" && command != "internal_toggle_devtools") return false;
  if (!names(args, label_, responder)) return true;
  const int scale = gtk_widget_get_scale_factor(widget);
  GtkAllocation area;
  gtk_widget_get_allocation(widget, &area);
  if (command == "webview_position") {
    responder.ok(point_json(area.x, area.y, scale));
  } else if (command == "webview_size") {
    responder.ok(size_json(area.width, area.height, scale));
  } else if (!webkit_settings_get_enable_developer_extras(webkit_web_view_get_settings(view_))) {
    responder.fail("the developer tools are not available in this build");
  } else {
    WebKitWebInspector* inspector = webkit_web_view_get_inspector(view_);
    // WebKit gives null here while the inspector is closed, so the toggle needs no flag of its
    // own.
    if (webkit_web_inspector_get_web_view(inspector))
      webkit_web_inspector_close(inspector);
    else
      webkit_web_inspector_show(inspector);
    responder.ok();
  }
  return true;
}

}  // namespace kelvara::webview

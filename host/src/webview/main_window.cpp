/*
 * Builds the GTK window and its web view, wires them to the host core and starts the first page
 * load. The web context and the bridge come first because the view takes both when it is created;
 * the navigation rule, the bridge and the window's facilities are connected before the URL is
 * loaded. Closing by the user, by the page or through destroy() ends in the same destroy signal,
 * which clears both widget pointers and quits the GTK loop. Under automation, a WebDriver session
 * is given this existing view.
 */
#include "webview/main_window.h"

#include "webview/folder_chooser.h"
#include "webview/navigation_policy.h"
#include "webview/paint_policy.h"
#include "webview/web_context.h"
#include "webview/window_facility.h"

namespace kelvara::webview {
namespace {

// The application-info name is what WebDriver clients give as "browserName".
constexpr const char* kAutomationName = "kelvara";

}  // namespace

// Only a reference to context is kept, so the caller's object must outlive this window; the
// automation callback reads the version from it later.
MainWindow::MainWindow(const AppContext& context, HostCore& core, bool automation)
    : context_(context),
      web_context_(create_web_context(core.app.paths.data_dir, *context.assets, automation)),
      bridge_(core, context.window.label) {
  const WindowConfig& config = context.window;
  // The interface has only a dark theme: GTK's own parts (select pop-ups, scroll bars) and
  // the page's prefers-color-scheme follow it.
  g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", TRUE, nullptr);
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(window_);
  gtk_window_set_title(window, config.title.c_str());
  gtk_window_set_default_size(window, config.width, config.height);
  GdkGeometry hints{};  // NOLINT(bugprone-invalid-enum-default-initialization): only the minimum size is passed
  hints.min_width = config.min_width;
  hints.min_height = config.min_height;
  gtk_window_set_geometry_hints(window, nullptr, &hints, GDK_HINT_MIN_SIZE);
  // The pixbuf borrows the RGBA bytes and gets no release function, so context must keep icon_rgba
  // alive while the icon is in use. A pixel takes 4 bytes: an icon 32 pixels wide has rows of 128
  // bytes.
  GObjectPtr<GdkPixbuf> icon(gdk_pixbuf_new_from_data(context.icon_rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8,
                                                      context.icon_size, context.icon_size, context.icon_size * 4,
                                                      nullptr, nullptr));
  gtk_window_set_icon(window, icon.get());

  // These three properties can be set only at construction, hence g_object_new with all of them at
  // once.
  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context_.get(), "user-content-manager",
                                       bridge_.content_manager(), "is-controlled-by-automation", automation, nullptr));
  paint_for_this_machine(view_);
#ifdef KELVARA_DEVELOPER_EXTRAS
  webkit_settings_set_enable_developer_extras(webkit_web_view_get_settings(view_), TRUE);
#endif
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));

  // The page (or WebDriver) asks to close: close the window as the user would.
  g_signal_connect_swapped(view_, "close", G_CALLBACK(gtk_widget_destroy), window_);
  // GTK is destroying the widgets here, so the pointers are cleared to keep destroy() and the
  // WebDriver callback from using them afterwards.
  g_signal_connect(window_, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer self) {
                     auto* w = static_cast<MainWindow*>(self);
                     w->window_ = nullptr;
                     w->view_ = nullptr;
                     gtk_main_quit();
                   }),
                   this);
  if (automation) g_signal_connect(web_context_.get(), "automation-started", G_CALLBACK(on_automation_started), this);

  // The rule and the bridge must be connected before the load below, or the first page could
  // navigate or commit without them.
  keep_view_on_app_origin(view_, core.app.opener.get());
  bridge_.attach(view_);
  core.facilities.add("window", std::make_shared<WindowFacility>(window, config.label));
  core.facilities.add("webview", std::make_shared<WebviewFacility>(view_, config.label));
  core.app.folder_chooser = std::make_shared<GtkFolderChooser>(window);

  webkit_web_view_load_uri(view_, config.url.c_str());
  gtk_widget_show_all(window_);
}

// The body runs before the members are released, so the view goes while the bridge and the context
// are still there.
MainWindow::~MainWindow() { destroy(); }

void MainWindow::destroy() {
  // The destroy handler sets window_ to null, so a second call, such as the destructor's after an
  // explicit destroy(), does nothing.
  if (window_) gtk_widget_destroy(window_);
}

void MainWindow::on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer self) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, kAutomationName);
  const SemVer& v = static_cast<MainWindow*>(self)->context_.package_version;
  webkit_application_info_set_version(info, v.major, v.minor, v.patch);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  // When the session asks for a new view it gets the one already shown, or null once the window is
  // gone.
  g_signal_connect(
      session, "create-web-view",
      G_CALLBACK(+[](WebKitAutomationSession*, gpointer self) { return static_cast<MainWindow*>(self)->view_; }), self);
}

}  // namespace kelvara::webview

#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "app/app_context.h"
#include "app/host_core.h"
#include "webview/gobject_ptr.h"
#include "webview/page_bridge.h"

namespace kelvara::webview {

// The one window "main": a GTK window holding the web view that shows the embedded
// page. Closing it ends the event loop.
class MainWindow {
 public:
  MainWindow(const AppContext& context, HostCore& core, bool automation);
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;
  ~MainWindow();

  // Destroys the window and its view (the web view's processes end with them).
  void destroy();

 private:
  static void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer self);

  const AppContext& context_;
  GObjectPtr<WebKitWebContext> web_context_;
  PageBridge bridge_;
  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
};

}  // namespace kelvara::webview

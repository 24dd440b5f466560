#pragma once

#include <webkit2/webkit2.h>

#include <string>

#include "app/host_core.h"
#include "webview/gobject_ptr.h"

namespace kelvara::webview {

// The page's way to the host: the start-up script and the "kelvara" message handler.
// A message is dispatched only when the view shows a page of the app's own origin and
// the message carries this launch's token, which only the script injected into the
// top frame holds. Answers go back through the message's reply; callbacks and events
// reach the page as JSON text passed as an argument of a function call.
class PageBridge {
 public:
  PageBridge(HostCore& core, std::string window_label);
  PageBridge(const PageBridge&) = delete;
  PageBridge& operator=(const PageBridge&) = delete;

  WebKitUserContentManager* content_manager() const { return content_manager_.get(); }
  // Connects the view once it exists: the page sink, and a fresh listener registry on
  // every new page.
  void attach(WebKitWebView* view);

 private:
  static gboolean on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                             gpointer self);
  static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self);

  HostCore& core_;
  std::string window_label_;
  std::string token_;
  GObjectPtr<WebKitUserContentManager> content_manager_;
  WebKitWebView* view_ = nullptr;
};

}  // namespace kelvara::webview

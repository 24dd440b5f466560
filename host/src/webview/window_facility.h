#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <optional>
#include <string>

#include "shell/facility.h"

namespace kelvara::webview {

// "plugin:window|*": read-only queries of the one window and its maximise toggle.
// Sizes and positions are physical pixels; `label` (default "main") names the window.
class WindowFacility : public Facility {
 public:
  WindowFacility(GtkWindow* window, std::string label) : window_(window), label_(std::move(label)) {}
  bool handle(const std::string& command, const Json& args, const Responder& responder) override;

 private:
  // The queries about the display rather than the window; nothing for other commands.
  std::optional<Outcome> display_query(const std::string& command, const Json& args, GdkDisplay* display) const;
  GtkWindow* window_;
  std::string label_;
};

// "plugin:webview|*": the one web view's place and size, and the inspector toggle.
class WebviewFacility : public Facility {
 public:
  WebviewFacility(WebKitWebView* view, std::string label) : view_(view), label_(std::move(label)) {}
  bool handle(const std::string& command, const Json& args, const Responder& responder) override;

 private:
  WebKitWebView* view_;
  std::string label_;
};

}  // namespace kelvara::webview

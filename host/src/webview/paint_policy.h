#pragma once

#include <webkit2/webkit2.h>

namespace kelvara::webview {

// On a machine without a GPU, `view` paints without compositing: with software OpenGL,
// composited frames reach the window hundreds of milliseconds late, and the engine's own
// painting keeps text and motion at the display's rate.
void paint_for_this_machine(WebKitWebView* view);

}  // namespace kelvara::webview

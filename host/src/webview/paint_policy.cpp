/*
 * Turns off the view's hardware acceleration when has_gpu_render_node finds no node, and otherwise
 * leaves WebKit's setting as it is.
 */
#include "webview/paint_policy.h"

#include "platform/gpu_render_node.h"

namespace kelvara::webview {

void paint_for_this_machine(WebKitWebView* view) {
  if (!has_gpu_render_node())
    webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
}

}  // namespace kelvara::webview

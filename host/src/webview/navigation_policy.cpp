/*
 * Judges the view's navigation and new-window requests through app_origin::judge_navigation. A
 * permitted navigation is left to WebKit; the other requests of these two kinds are cancelled, and
 * an address the verdict marks for outside goes to the opener if there is one.
 */
#include "webview/navigation_policy.h"

#include <cstdio>

#include "shell/app_origin.h"

namespace kelvara::webview {
namespace {

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer data) {
  // Other decisions, such as those about responses, keep WebKit's default handling.
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
    return FALSE;
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  // A link click counts as the user's even when WebKit reports no gesture for it.
  const bool user_initiated =
      webkit_navigation_action_is_user_gesture(action) ||
      webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED;
  auto verdict = app_origin::judge_navigation(uri ? uri : "", user_initiated);
  // An allowed address requested for a new window does not return here: it is cancelled below, so
  // no second view is made.
  if (verdict.allow && type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;  // WebKit loads it
  webkit_policy_decision_ignore(decision);
  if (verdict.open_outside && data) {
    if (auto error = static_cast<UrlOpener*>(data)->open_url(*verdict.open_outside))
      std::fprintf(stderr, "kelvara: could not open %s: %s\n", verdict.open_outside->c_str(), error->c_str());
  }
  return TRUE;
}

}  // namespace

void keep_view_on_app_origin(WebKitWebView* view, UrlOpener* opener) {
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), opener);
}

}  // namespace kelvara::webview

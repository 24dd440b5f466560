#pragma once

#include <chrono>
#include <string>

#include "commands/google_oauth/loopback_listener.h"
#include "platform/result.h"

namespace kelvara::commands {

struct RedirectWaitLimits {
  std::chrono::milliseconds deadline = std::chrono::seconds(300);  // for the whole wait
  std::chrono::milliseconds read = std::chrono::seconds(5);        // for each connection's request
};

inline constexpr const char* kGoogleCallbackPath = "/oauth/google/callback";

// Waits for the browser to come back to the listener with the authorization code. Requests
// for other paths get a 404 page and the wait goes on; the first request to the callback
// path decides. The error is an upper-case code, an Italian sentence or a system text.
Result<std::string> wait_for_google_redirect(LoopbackListener listener, const std::string& expected_state,
                                             const RedirectWaitLimits& limits = {});

}  // namespace kelvara::commands

#pragma once

#include <chrono>
#include <string>

#include "commands/google_oauth/google_redirect_wait.h"
#include "shell/app_handle.h"
#include "shell/outcome.h"

namespace kelvara::commands {

struct GoogleOAuthSettings {
  std::string authorization_endpoint;
  std::string token_endpoint;
  RedirectWaitLimits wait;
  std::chrono::milliseconds token_timeout = std::chrono::seconds(30);
};

// The build's Google endpoints with the standard limits.
GoogleOAuthSettings default_google_oauth_settings();

// `input`: a GoogleOAuthCommandInput record. Signs in with Google in the default browser
// (authorization code with PKCE over a loopback redirect) and answers {idToken}.
Outcome start_google_oauth(AppHandle& app, const Json& input);
Outcome start_google_oauth(TaskRuntime& tasks, UrlOpener* opener, const Json& input,
                           const GoogleOAuthSettings& settings);

}  // namespace kelvara::commands

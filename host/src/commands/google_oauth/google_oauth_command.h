#pragma once

#include <string>

#include "shell/app_handle.h"
#include "shell/outcome.h"

namespace kelvara::commands {

// `input`: a GoogleOAuthCommandInput record.
Outcome start_google_oauth(AppHandle& app, const Json& input);

}  // namespace kelvara::commands

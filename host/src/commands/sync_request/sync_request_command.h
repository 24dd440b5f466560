#pragma once

#include <chrono>

#include "shell/app_handle.h"
#include "shell/outcome.h"

namespace kelvara::commands {

// `input`: a SyncRequestInput record. Answers {status, body} for every status.
Outcome post_sync_request(const Json& input, std::chrono::milliseconds timeout = std::chrono::seconds(30));

}  // namespace kelvara::commands

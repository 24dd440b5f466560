#pragma once

#include <string>

#include "shell/app_handle.h"
#include "shell/outcome.h"

namespace kelvara::commands {

// `input`: a SyncRequestInput record.
Outcome post_sync_request(const Json& input);

}  // namespace kelvara::commands

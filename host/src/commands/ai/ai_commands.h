#pragma once

#include <string>

#include "shell/app_handle.h"
#include "shell/outcome.h"

namespace kelvara::commands {

// `input`: a StreamMessageInput record.
Outcome stream_kelvara_ai_message(AppHandle& app, const Json& input);
// `input`: an AiHttpInput record.
Outcome call_kelvara_ai(const Json& input);

}  // namespace kelvara::commands

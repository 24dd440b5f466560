#pragma once

#include <chrono>
#include <string>

#include "shell/app_handle.h"
#include "shell/outcome.h"

namespace kelvara::commands {

// A stream that sends nothing for this long has stopped: waiting for the whole exchange's
// limit would keep the assistant blocked for minutes.
inline constexpr std::chrono::seconds kAiStreamIdleLimit{45};

// `input`: a StreamMessageInput record. Relays the streamed answer as events; answers null
// when the stream has ended.
Outcome stream_kelvara_ai_message(AppHandle& app, const Json& input);
Outcome stream_kelvara_ai_message(EventHub& events, const Json& input, const std::string& base_url,
                                  std::chrono::milliseconds timeout = std::chrono::seconds(120),
                                  std::chrono::milliseconds idle_limit = kAiStreamIdleLimit);

// `input`: an AiHttpInput record. Answers {status, body} for every status. An endpoint with
// a "." or ".." path segment (also %-encoded) is refused: it would leave the AI's base path.
Outcome call_kelvara_ai(const Json& input);
Outcome call_kelvara_ai(const Json& input, const std::string& base_url,
                        std::chrono::milliseconds timeout = std::chrono::seconds(30));

}  // namespace kelvara::commands

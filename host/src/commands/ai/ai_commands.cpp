#include "commands/ai/ai_commands.h"

#include "commands/unavailable.h"

namespace kelvara::commands {

Outcome stream_kelvara_ai_message(AppHandle&, const Json&) { return unavailable("stream_kelvara_ai_message"); }
Outcome call_kelvara_ai(const Json&) { return unavailable("call_kelvara_ai"); }

}  // namespace kelvara::commands

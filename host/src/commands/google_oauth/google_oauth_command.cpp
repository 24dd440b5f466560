#include "commands/google_oauth/google_oauth_command.h"

#include "commands/unavailable.h"

namespace kelvara::commands {

Outcome start_google_oauth(AppHandle&, const Json&) { return unavailable("start_google_oauth"); }

}  // namespace kelvara::commands

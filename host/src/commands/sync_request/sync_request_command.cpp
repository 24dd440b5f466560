#include "commands/sync_request/sync_request_command.h"

#include "commands/unavailable.h"

namespace kelvara::commands {

Outcome post_sync_request(const Json&) { return unavailable("post_sync_request"); }

}  // namespace kelvara::commands

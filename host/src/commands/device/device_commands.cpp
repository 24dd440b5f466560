#include "commands/device/device_commands.h"

#include "commands/unavailable.h"

namespace kelvara::commands {

Outcome derive_sync_key(const std::string&, const std::string&) { return unavailable("derive_sync_key"); }
Outcome get_stable_device_id() { return unavailable("get_stable_device_id"); }
Outcome get_or_create_device_fingerprint() { return unavailable("get_or_create_device_fingerprint"); }

}  // namespace kelvara::commands

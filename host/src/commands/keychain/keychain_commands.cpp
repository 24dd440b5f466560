#include "commands/keychain/keychain_commands.h"

#include "commands/unavailable.h"

namespace kelvara::commands {

Outcome keychain_set(const std::string&, const std::string&) { return unavailable("keychain_set"); }
Outcome keychain_get(const std::string&) { return unavailable("keychain_get"); }
Outcome keychain_delete(const std::string&) { return unavailable("keychain_delete"); }

}  // namespace kelvara::commands

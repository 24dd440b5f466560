#include "commands/wallet_batch/wallet_batch_command.h"

#include "commands/unavailable.h"

namespace kelvara::commands {

Outcome execute_wallet_batch(AppHandle&, const std::string&, const Json&) {
  return unavailable("execute_wallet_batch");
}

}  // namespace kelvara::commands

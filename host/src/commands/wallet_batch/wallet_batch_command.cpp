/*
 * Forwards a statement batch to the SQL bridge, or answers an error while the application has no
 * bridge.
 */
#include "commands/wallet_batch/wallet_batch_command.h"

#include "facilities/sql/bridge.h"

namespace kelvara::commands {

Outcome execute_wallet_batch(AppHandle& app, const std::string& db, const Json& statements) {
  if (!app.sql) return Outcome::error("Wallet database is not loaded");
  return app.sql->run_batch(db, statements);
}

}  // namespace kelvara::commands

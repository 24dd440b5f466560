#pragma once

#include <string>

#include "shell/app_handle.h"
#include "shell/outcome.h"

namespace kelvara::commands {

// `statements`: records of WalletStatement.
Outcome execute_wallet_batch(AppHandle& app, const std::string& db, const Json& statements);

}  // namespace kelvara::commands

#pragma once

#include <string>

#include "shell/app_handle.h"
#include "shell/outcome.h"

namespace kelvara::commands {

Outcome derive_sync_key(const std::string& password, const std::string& account_id);
Outcome get_stable_device_id();
Outcome get_or_create_device_fingerprint();

}  // namespace kelvara::commands

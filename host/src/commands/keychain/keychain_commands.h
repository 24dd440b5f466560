#pragma once

#include <string>

#include "shell/app_handle.h"
#include "shell/outcome.h"

namespace kelvara::commands {

Outcome keychain_set(const std::string& key, const std::string& value);
Outcome keychain_get(const std::string& key);
Outcome keychain_delete(const std::string& key);

}  // namespace kelvara::commands

#pragma once

#include <string>

#include "shell/app_handle.h"
#include "shell/outcome.h"

namespace kelvara::commands {

Outcome fetch_hevy_workouts(const std::string& api_key);

}  // namespace kelvara::commands

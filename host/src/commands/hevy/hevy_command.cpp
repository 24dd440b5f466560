#include "commands/hevy/hevy_command.h"

#include "commands/unavailable.h"

namespace kelvara::commands {

Outcome fetch_hevy_workouts(const std::string&) { return unavailable("fetch_hevy_workouts"); }

}  // namespace kelvara::commands

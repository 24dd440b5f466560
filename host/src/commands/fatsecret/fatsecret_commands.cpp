#include "commands/fatsecret/fatsecret_commands.h"

#include "commands/unavailable.h"

namespace kelvara::commands {

Outcome start_fatsecret_oauth(const std::string&, const std::string&) { return unavailable("start_fatsecret_oauth"); }
Outcome finish_fatsecret_oauth(const std::string&, const std::string&, const std::string&, const std::string&,
                               const std::string&) {
  return unavailable("finish_fatsecret_oauth");
}
Outcome fetch_fatsecret_food_entries_for_date(const std::string&, const std::string&, const std::string&,
                                              const std::string&, const std::string&) {
  return unavailable("fetch_fatsecret_food_entries_for_date");
}

}  // namespace kelvara::commands

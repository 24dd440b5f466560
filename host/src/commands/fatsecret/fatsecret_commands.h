#pragma once

#include <string>

#include "shell/app_handle.h"
#include "shell/outcome.h"

namespace kelvara::commands {

Outcome start_fatsecret_oauth(const std::string& consumer_key, const std::string& consumer_secret);
Outcome finish_fatsecret_oauth(const std::string& consumer_key, const std::string& consumer_secret,
                               const std::string& request_token, const std::string& request_token_secret,
                               const std::string& verifier);
Outcome fetch_fatsecret_food_entries_for_date(const std::string& consumer_key, const std::string& consumer_secret,
                                              const std::string& oauth_token, const std::string& oauth_token_secret,
                                              const std::string& date);

}  // namespace kelvara::commands

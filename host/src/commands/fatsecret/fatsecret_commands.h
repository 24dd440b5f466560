#pragma once

#include <chrono>
#include <string>

#include "shell/outcome.h"

namespace kelvara::commands {

// Where the food-diary service lives: the sign-in host and the REST host (scheme and host,
// no path), and the limit of each request.
struct FatSecretService {
  std::string auth_base;
  std::string api_base;
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
};

// The build's service addresses.
FatSecretService default_fatsecret_service();

Outcome start_fatsecret_oauth(const std::string& consumer_key, const std::string& consumer_secret,
                              const FatSecretService& service = default_fatsecret_service());
Outcome finish_fatsecret_oauth(const std::string& consumer_key, const std::string& consumer_secret,
                               const std::string& request_token, const std::string& request_token_secret,
                               const std::string& verifier,
                               const FatSecretService& service = default_fatsecret_service());
Outcome fetch_fatsecret_food_entries_for_date(const std::string& consumer_key, const std::string& consumer_secret,
                                              const std::string& oauth_token, const std::string& oauth_token_secret,
                                              const std::string& date,
                                              const FatSecretService& service = default_fatsecret_service());

}  // namespace kelvara::commands

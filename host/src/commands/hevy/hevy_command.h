#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "shell/outcome.h"

namespace kelvara::commands {

// The most pages one fetch reads; an answer announcing more fails the fetch.
inline constexpr std::uint64_t kMaxHevyPages = 10'000;

// Every workout of the user's Hevy log, page after page, as one JSON array.
Outcome fetch_hevy_workouts(const std::string& api_key);
Outcome fetch_hevy_workouts(const std::string& api_key, const std::string& api_base,
                            std::chrono::milliseconds timeout = std::chrono::seconds(30));

}  // namespace kelvara::commands

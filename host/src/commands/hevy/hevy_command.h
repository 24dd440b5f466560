#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json.h"
#include "platform/result.h"
#include "shell/outcome.h"

namespace kelvara::commands {

// The most pages one fetch reads; an answer announcing more fails the fetch.
inline constexpr std::uint64_t kMaxHevyPages = 10'000;

// One page of the log as the service answers it: the number of pages it announces and the
// workouts it holds.
struct HevyPage {
  std::uint64_t pages = 1;
  Json workouts = Json::array();
};

// Reads a page's answer body; fails when it is not JSON or announces more than kMaxHevyPages.
Result<HevyPage> read_hevy_page(std::string_view body);

// Every workout of the user's Hevy log, page after page, as one JSON array.
Outcome fetch_hevy_workouts(const std::string& api_key);
Outcome fetch_hevy_workouts(const std::string& api_key, const std::string& api_base,
                            std::chrono::milliseconds timeout = std::chrono::seconds(30));

}  // namespace kelvara::commands

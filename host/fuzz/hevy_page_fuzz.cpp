// One page of the workout log's answer: read into its page count and workouts, or refused
// with a clear error; never more pages than an import reads.
#include "commands/hevy/hevy_command.h"
#include "fuzz_check.h"
#include "platform/json_parse.h"

using namespace kelvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body = fuzz::bytes(data, size);
  auto page = commands::read_hevy_page(body);
  auto value = try_parse_json(body);
  if (!page) {
    const std::string& error = page.error();
    if (value)
      FUZZ_CHECK(error.starts_with("Hevy API reported ") && error.ends_with(" more than the 10000 this import reads"));
    else
      FUZZ_CHECK(error.starts_with("error decoding response body: "));
    return 0;
  }
  FUZZ_CHECK(value.has_value());
  FUZZ_CHECK(page->pages <= commands::kMaxHevyPages);
  FUZZ_CHECK(page->workouts.is_array());
  // Every workout of the page, in order, and nothing else.
  const bool listed = value->is_object() && value->contains("workouts") && (*value)["workouts"].is_array();
  FUZZ_CHECK(page->workouts == (listed ? (*value)["workouts"] : Json::array()));
  try {
    (void)page->workouts.dump();
  } catch (const Json::exception&) {
    FUZZ_CHECK(!"the workouts cannot be written as JSON");
  }
  return 0;
}

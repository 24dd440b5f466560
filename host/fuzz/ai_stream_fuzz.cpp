// The assistant's answer stream, fed whole, byte by byte and in random chunk sizes: the events
// never depend on how the bytes were cut, a cut-short stream gives a prefix of them, and each
// event has the shape the page expects.
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "commands/ai/ai_stream_parser.h"
#include "fuzz_check.h"

using namespace kelvara;
using Events = std::vector<std::pair<std::string, Json>>;

namespace {

// The events of `stream` delivered in chunks whose sizes `next_size` gives.
Events events_of(std::string_view stream, const std::function<std::size_t()>& next_size) {
  Events events;
  commands::AiStreamParser parser(
      [&events](const std::string& name, const Json& payload) { events.emplace_back(name, payload); });
  while (!stream.empty()) {
    const std::size_t n = std::min(stream.size(), std::max<std::size_t>(1, next_size()));
    FUZZ_CHECK(parser.feed(stream.substr(0, n)));  // inputs stay far below the pending bound
    stream.remove_prefix(n);
  }
  return events;
}

bool is_prefix(const Events& shorter, const Events& longer) {
  return shorter.size() <= longer.size() && std::equal(shorter.begin(), shorter.end(), longer.begin());
}

void check_shape(const std::string& name, const Json& payload) {
  if (name == "kelvara-ai-token") {
    FUZZ_CHECK(payload.is_object() && payload.size() == 1 && payload["content"].is_string());
  } else if (name == "kelvara-ai-done") {
    FUZZ_CHECK(payload.is_object() && payload.size() == 2);
    FUZZ_CHECK(payload["creditsRemaining"].is_number_integer() && payload["tokensUsed"].is_number_integer());
  } else {
    FUZZ_CHECK(name == "kelvara-ai-error" && payload.is_string());
  }
  try {
    (void)payload.dump();
  } catch (const Json::exception&) {
    FUZZ_CHECK(!"an event cannot be written as JSON");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view stream = fuzz::bytes(data, size);
  const Events whole = events_of(stream, [&] { return stream.size(); });
  for (const auto& [name, payload] : whole) check_shape(name, payload);

  FUZZ_CHECK(events_of(stream, [] { return 1; }) == whole);
  std::minstd_rand random(static_cast<std::uint32_t>(std::hash<std::string_view>{}(stream)));
  FUZZ_CHECK(events_of(stream, [&] { return random() % 97; }) == whole);

  // A stream cut anywhere gives the events of the blocks that ended before the cut.
  if (!stream.empty()) {
    const Events cut = events_of(stream.substr(0, random() % stream.size()), [&] { return random() % 13; });
    FUZZ_CHECK(is_prefix(cut, whole));
  }
  return 0;
}

// The host's JSON reading with its depth bound: every text is either refused with a clear
// error or read into a value no deeper than the bound, which writes back as the same value.
#include <utility>
#include <vector>

#include "fuzz_check.h"
#include "platform/json_parse.h"

using namespace kelvara;

namespace {

// The deepest nesting of arrays and objects in `value` (a scalar is 0), without recursion.
std::size_t nesting_depth(const Json& value) {
  std::size_t deepest = 0;
  std::vector<std::pair<const Json*, std::size_t>> pending{{&value, 0}};
  while (!pending.empty()) {
    auto [v, depth] = pending.back();
    pending.pop_back();
    if (!v->is_structured()) continue;
    deepest = std::max(deepest, depth + 1);
    for (const auto& child : *v) pending.emplace_back(&child, depth + 1);
  }
  return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::bytes(data, size);
  const bool too_deep = json_too_deep(text);
  auto value = try_parse_json(text);
  auto answer = parse_json(text);
  FUZZ_CHECK(value.has_value() == answer.is_ok());
  if (too_deep) {
    FUZZ_CHECK(!value);
    FUZZ_CHECK(answer.error() == "error decoding response body: JSON nested deeper than 512 levels");
    return 0;
  }
  if (!value) {
    FUZZ_CHECK(answer.error().starts_with("error decoding response body: "));
    return 0;
  }
  FUZZ_CHECK(*value == answer.value());

  const std::size_t depth = nesting_depth(*value);
  FUZZ_CHECK(depth <= kMaxJsonDepth);
  std::string written;
  try {
    written = value->dump();
  } catch (const Json::exception&) {
    FUZZ_CHECK(!"a value read from text cannot be written back");
  }
  auto again = try_parse_json(written);
  FUZZ_CHECK(again && *again == *value);

  // The bound lies exactly at kMaxJsonDepth levels, whatever the value nested inside.
  const std::size_t room = kMaxJsonDepth - depth;
  const std::string at_limit = std::string(room, '[') + written + std::string(room, ']');
  FUZZ_CHECK(!json_too_deep(at_limit) && try_parse_json(at_limit).has_value());
  const std::string past_limit = "[" + at_limit + "]";
  FUZZ_CHECK(json_too_deep(past_limit) && !try_parse_json(past_limit) && !parse_json(past_limit));
  return 0;
}

/*
 * Guards the JSON parser with a depth count over the raw text, then parses; malformed text comes
 * back as nothing or as an error text, not as an exception.
 */
#include "platform/json_parse.h"

namespace kelvara {

bool json_too_deep(std::string_view text, std::size_t max_depth) {
  std::size_t depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\')
        ++i;  // the escaped character cannot end the string
      else if (c == '"')
        in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 2, the third bracket of "[[[" makes the depth 3 and ends the scan.
      if (++depth > max_depth) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // The test for depth > 0 keeps the unsigned count from wrapping on a stray closing bracket,
      // which the parser refuses later.
      --depth;
    }
  }
  return false;
}

std::optional<Json> try_parse_json(std::string_view text, std::size_t max_depth) {
  if (json_too_deep(text, max_depth)) return std::nullopt;
  // `false` turns parser exceptions off; a failure gives a discarded value instead.
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

Result<Json> parse_json(std::string_view text) {
  if (json_too_deep(text))
    return Result<Json>::fail("error decoding response body: JSON nested deeper than " + std::to_string(kMaxJsonDepth) +
                              " levels");
  try {
    return Result<Json>::ok(Json::parse(text));
  } catch (const Json::exception& e) {
    return Result<Json>::fail(std::string("error decoding response body: ") + e.what());
  }
}

}  // namespace kelvara

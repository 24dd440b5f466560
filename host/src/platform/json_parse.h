#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/json.h"
#include "platform/result.h"

namespace kelvara {

// How deeply arrays and objects may nest in JSON the host reads. Deeper text is refused
// before it is parsed, so every walk over a value (copying, writing, comparing) stays well
// within the stack. Only the stored scan results, which the host writes itself, allow more
// (their tree nests as deep as the folders scanned; see scan_store.cpp).
inline constexpr std::size_t kMaxJsonDepth = 512;

// Whether `text` nests arrays and objects deeper than `max_depth` (brackets inside strings
// do not count). One pass, no recursion.
bool json_too_deep(std::string_view text, std::size_t max_depth = kMaxJsonDepth);

// The one JSON value of `text` (white space around it allowed); nothing when the text is
// not one, or nests deeper than `max_depth`.
std::optional<Json> try_parse_json(std::string_view text, std::size_t max_depth = kMaxJsonDepth);

// The same for a service's answer; the error is "error decoding response body: " and the
// parser's description.
Result<Json> parse_json(std::string_view text);

}  // namespace kelvara

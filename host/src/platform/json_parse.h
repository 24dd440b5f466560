#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/json.h"
#include "platform/result.h"

namespace kelvara {

// How deeply arrays and objects may nest in any JSON the host reads. Deeper text is
// refused before it is parsed, so no value in the host nests deeper than this and every
// walk over one (copying, writing, comparing) stays well within the stack.
inline constexpr std::size_t kMaxJsonDepth = 512;

// Whether `text` nests arrays and objects deeper than kMaxJsonDepth (brackets inside
// strings do not count). One pass, no recursion.
bool json_too_deep(std::string_view text);

// The one JSON value of `text` (white space around it allowed); nothing when the text is
// not one, or nests too deeply.
std::optional<Json> try_parse_json(std::string_view text);

// The same for a service's answer; the error is "error decoding response body: " and the
// parser's description.
Result<Json> parse_json(std::string_view text);

}  // namespace kelvara

#pragma once

#include <string_view>

#include "platform/json.h"
#include "platform/result.h"

namespace kelvara {

// Parses one JSON value (white space around it allowed, nothing else); the error is the
// parser's own description.
Result<Json> parse_json(std::string_view text);

}  // namespace kelvara

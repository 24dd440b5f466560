#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvara::http {

using FormPairs = std::vector<std::pair<std::string, std::string>>;

// application/x-www-form-urlencoded as browsers write it: A-Z a-z 0-9 * - . _ unchanged,
// a space as "+", every other byte as %XX (upper-case hex); pairs joined with "&".
std::string form_urlencode(const FormPairs& pairs);

// The same format read back: pieces split at "&" (empty ones skipped), name and value split
// at the first "=", "+" read as a space, %XX decoded, invalid UTF-8 replaced by U+FFFD.
FormPairs form_decode(std::string_view text);

// %XX (either case) decoded into bytes, "+" read as a space when `plus_as_space`, any other
// text kept; the bytes are then read as UTF-8 with U+FFFD for invalid sequences.
std::string percent_decode(std::string_view text, bool plus_as_space);

}  // namespace kelvara::http

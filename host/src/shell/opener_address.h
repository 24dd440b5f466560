#pragma once

#include <string>
#include <string_view>

#include "platform/result.h"

namespace kelvara::permissions {

// What the opener hands to the desktop for an address the page asks it to open: the
// address unchanged, except that a "mailto:" address keeps only its recipients, subject and
// body (no attachment or other header field). Refused, with the text the page sees, when it
// lies outside the opener's scope or holds a control character.
Result<std::string> opener_address(std::string_view url);

}  // namespace kelvara::permissions

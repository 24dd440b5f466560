#pragma once

#include <string>
#include <string_view>

namespace kelvara::crypto {

// Standard Base64 (A-Z a-z 0-9 + /) with "=" fill.
std::string base64_encode(std::string_view bytes);
// Base64url (A-Z a-z 0-9 - _) without fill.
std::string base64url_encode(std::string_view bytes);

}  // namespace kelvara::crypto

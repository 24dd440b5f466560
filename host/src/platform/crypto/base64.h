#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvara::crypto {

// Standard Base64 (A-Z a-z 0-9 + /) with "=" fill.
std::string base64_encode(std::string_view bytes);
// Base64url (A-Z a-z 0-9 - _) without fill.
std::string base64url_encode(std::string_view bytes);
// Strict standard Base64 with "=" fill; nothing when `text` is not exactly that.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace kelvara::crypto

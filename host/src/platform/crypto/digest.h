#pragma once

#include <string>
#include <string_view>

namespace kelvara::crypto {

// Raw digests (32 and 20 bytes).
std::string sha256(std::string_view data);
std::string hmac_sha1(std::string_view key, std::string_view data);

}  // namespace kelvara::crypto

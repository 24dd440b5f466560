#pragma once

#include <array>
#include <string>

namespace kelvara {

// `bytes` with the version-4 and RFC 4122 variant bits set, as 36 characters of lower-case
// hex with hyphens (8-4-4-4-12).
std::string uuid_v4_text(std::array<unsigned char, 16> bytes);

}  // namespace kelvara

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace kelvara::crypto {

struct Argon2Params {
  std::uint32_t memory_kib;
  std::uint32_t passes;
  std::uint32_t lanes;
};

// Argon2id, version 0x13, 32-byte output, no secret and no associated data. Fails with the
// library's error text.
std::variant<std::array<std::uint8_t, 32>, std::string> argon2id_32(std::string_view password, std::string_view salt,
                                                                    const Argon2Params& params);

}  // namespace kelvara::crypto

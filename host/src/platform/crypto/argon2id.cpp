/*
 * Derives a 32-byte key from a password and salt with Argon2id version 1.3, returning either the
 * bytes or the library's error text.
 */
#include "platform/crypto/argon2id.h"

#include <argon2.h>

namespace kelvara::crypto {

std::variant<std::array<std::uint8_t, 32>, std::string> argon2id_32(std::string_view password, std::string_view salt,
                                                                    const Argon2Params& params) {
  std::array<std::uint8_t, 32> out{};
  argon2_context context{};
  context.out = out.data();
  context.outlen = static_cast<std::uint32_t>(out.size());
  // The context wants mutable pointers, but the default flags do not ask the library to wipe the
  // password, so the caller's text stays unchanged.
  context.pwd = reinterpret_cast<std::uint8_t*>(const_cast<char*>(password.data()));
  context.pwdlen = static_cast<std::uint32_t>(password.size());
  context.salt = reinterpret_cast<std::uint8_t*>(const_cast<char*>(salt.data()));
  context.saltlen = static_cast<std::uint32_t>(salt.size());
  context.t_cost = params.passes;
  context.m_cost = params.memory_kib;
  context.lanes = params.lanes;
  // One thread per lane, so `lanes` also sets the parallelism.
  context.threads = params.lanes;
  context.version = ARGON2_VERSION_13;
  context.flags = ARGON2_DEFAULT_FLAGS;
  int rc = argon2id_ctx(&context);
  if (rc != ARGON2_OK) return std::string(argon2_error_message(rc));
  return out;
}

}  // namespace kelvara::crypto

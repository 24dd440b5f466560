/*
 * Runs OpenSSL's one-call SHA-256 and HMAC-SHA1 and returns the raw digest bytes in a string; a
 * failed call throws std::runtime_error.
 */
#include "platform/crypto/digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace kelvara::crypto {

std::string sha256(std::string_view data) {
  // Sized to the full digest beforehand, because OpenSSL writes through the bare pointer and
  // cannot grow the string.
  std::string out(32, '\0');
  unsigned int length = 0;
  if (EVP_Digest(data.data(), data.size(), reinterpret_cast<unsigned char*>(out.data()), &length, EVP_sha256(),
                 nullptr) != 1)
    throw std::runtime_error("SHA-256 failed");
  return out;
}

std::string hmac_sha1(std::string_view key, std::string_view data) {
  std::string out(20, '\0');
  unsigned int length = 0;
  if (!HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
            data.size(), reinterpret_cast<unsigned char*>(out.data()), &length))
    throw std::runtime_error("HMAC-SHA1 failed");
  return out;
}

}  // namespace kelvara::crypto

/*
 * Fills strings from getrandom, and builds random letters and digits from the same bytes by
 * dropping values that would favour some characters.
 */
#include "platform/crypto/random.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

namespace kelvara::crypto {

std::string random_bytes(std::size_t count) {
  std::string out(count, '\0');
  std::size_t filled = 0;
  while (filled < count) {
    ssize_t got = getrandom(out.data() + filled, count - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("The system's random source is not available");
    }
    // getrandom may give fewer bytes than asked, so the loop goes on after those already filled.
    filled += static_cast<std::size_t>(got);
  }
  return out;
}

std::string random_alphanumeric(std::size_t count) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string out;
  out.reserve(count);
  while (out.size() < count) {
    // Dropped bytes can leave a batch short, so the outer loop draws another.
    for (unsigned char b : random_bytes(count)) {
      if (b >= 248) continue;  // 248 = 4 * 62: keeps the draw uniform
      out.push_back(kAlphabet[b % 62]);
      if (out.size() == count) break;
    }
  }
  return out;
}

}  // namespace kelvara::crypto

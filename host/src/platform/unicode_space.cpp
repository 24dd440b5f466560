/*
 * Trims white space from UTF-8 text one code point at a time, first forward from the start, then
 * backward from the end, and returns the rest as a copy.
 */
#include "platform/unicode_space.h"

namespace kelvara {
namespace {

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The code point starting at `i` and its length in bytes (1 for a stray byte).
std::pair<char32_t, std::size_t> code_point_at(std::string_view s, std::size_t i) {
  auto b = static_cast<unsigned char>(s[i]);
  std::size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  // A character cut off by the end of the text reads as U+FFFD, which is no space, so trimming
  // stops there.
  if (i + n > s.size()) return {0xFFFD, 1};
  // The mask drops the length bits of the first byte: for E3 80 80, 0xE3 & 0x0F is 3, and two
  // shifts by 6 give 0x3000, a space.
  char32_t c = n == 1 ? b : (b & (0x7F >> n));
  for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return {c, n};
}

// Start of the code point that ends just before `end`.
std::size_t previous_start(std::string_view s, std::size_t end) {
  // Needs `end` above 0. Steps back over at most three continuation bytes.
  std::size_t i = end - 1;
  while (i > 0 && end - i < 4 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  return i;
}

}  // namespace

std::string trim_unicode_space(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end) {
    auto [c, n] = code_point_at(text, begin);
    if (!is_white_space(c)) break;
    begin += n;
  }
  while (end > begin) {
    std::size_t start = previous_start(text, end);
    if (start < begin) break;
    auto [c, n] = code_point_at(text, start);
    // The length must match too: in a space followed by a stray 0x80, the start found is the
    // space, but it covers one byte of two, so both stay.
    if (!is_white_space(c) || start + n != end) break;
    end = start;
  }
  return std::string(text.substr(begin, end - begin));
}

}  // namespace kelvara

#pragma once

#include <string>
#include <string_view>

namespace kelvara {

// Reads bytes as UTF-8; every invalid sequence (each maximal ill-formed subpart) becomes U+FFFD.
std::string utf8_lossy(std::string_view bytes);
// The same, appended to `out`.
void append_utf8_lossy(std::string& out, std::string_view bytes);

// The same over a stream of chunks: the bytes of a character cut at the end of a chunk are
// held back and completed by the next one.
class Utf8StreamDecoder {
 public:
  // The text of every character completed by `bytes`.
  std::string feed(std::string_view bytes);
  // Held-back bytes of an unfinished character, as U+FFFD (empty when none).
  std::string finish();

 private:
  std::string pending_;
};

}  // namespace kelvara

#include "platform/utf8_lossy.h"

namespace kelvara {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Decodes `in` into `out`. Returns the number of bytes consumed; when `final` is false an
// unfinished character at the end is left unconsumed.
std::size_t decode(std::string_view in, std::string& out, bool final) {
  std::size_t i = 0;
  while (i < in.size()) {
    auto b = static_cast<unsigned char>(in[i]);
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
      ++i;
      continue;
    }
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
      length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3;
      if (b == 0xE0) low = 0xA0;
      if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4;
      if (b == 0xF0) low = 0x90;
      if (b == 0xF4) high = 0x8F;
    } else {
      out.append(kReplacement);
      ++i;
      continue;
    }
    std::size_t k = 1;
    for (; k < length && i + k < in.size(); ++k) {
      auto c = static_cast<unsigned char>(in[i + k]);
      bool ok = k == 1 ? (c >= low && c <= high) : (c >= 0x80 && c <= 0xBF);
      if (!ok) break;
    }
    if (k == length) {
      out.append(in.substr(i, length));
      i += length;
    } else if (i + k == in.size() && !final) {
      return i;  // unfinished at the end of the chunk
    } else {
      out.append(kReplacement);
      i += k;
    }
  }
  return i;
}

}  // namespace

std::string utf8_lossy(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  decode(bytes, out, true);
  return out;
}

void append_utf8_lossy(std::string& out, std::string_view bytes) { decode(bytes, out, true); }

std::string Utf8StreamDecoder::feed(std::string_view bytes) {
  pending_.append(bytes);
  std::string out;
  std::size_t used = decode(pending_, out, false);
  pending_.erase(0, used);
  return out;
}

std::string Utf8StreamDecoder::finish() {
  std::string out;
  decode(pending_, out, true);
  pending_.clear();
  return out;
}

}  // namespace kelvara

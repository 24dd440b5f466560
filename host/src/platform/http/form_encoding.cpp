/*
 * Writes and reads name=value pairs for web forms, and decodes %XX text on its own. Reading splits
 * the raw text first and decodes each name and value afterwards, so an encoded "&" or "=" stays
 * part of its text.
 */
#include "platform/http/form_encoding.h"

#include "platform/ascii.h"
#include "platform/utf8_lossy.h"

namespace kelvara::http {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void encode_into(std::string& out, std::string_view text) {
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
        c == '.' || c == '_') {
      out.push_back(static_cast<char>(c));
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      // The high four bits come first: "/" is 0x2F and becomes "%2F".
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
}

}  // namespace

std::string form_urlencode(const FormPairs& pairs) {
  std::string out;
  for (const auto& [name, value] : pairs) {
    // Each pair writes at least its "=", so `out` is empty only before the first one.
    if (!out.empty()) out.push_back('&');
    encode_into(out, name);
    out.push_back('=');
    encode_into(out, value);
  }
  return out;
}

std::string percent_decode(std::string_view text, bool plus_as_space) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+' && plus_as_space) {
      bytes.push_back(' ');
    } else if (c == '%' && i + 2 < text.size() && ascii_hex_value(text[i + 1]) >= 0 &&
               ascii_hex_value(text[i + 2]) >= 0) {
      // "%41" gives 4 * 16 + 1 = 65, "A". A "%" without two hex digits after it, as in "100%", is
      // kept.
      bytes.push_back(static_cast<char>(ascii_hex_value(text[i + 1]) * 16 + ascii_hex_value(text[i + 2])));
      i += 2;
    } else {
      bytes.push_back(c);
    }
  }
  // Waits for all the bytes, since one character may span several escapes, as "%C3%A9" does.
  return utf8_lossy(bytes);
}

FormPairs form_decode(std::string_view text) {
  FormPairs pairs;
  while (!text.empty()) {
    auto amp = text.find('&');
    std::string_view piece = text.substr(0, amp);
    text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
    if (piece.empty()) continue;
    auto eq = piece.find('=');
    std::string_view name = piece.substr(0, eq);
    std::string_view value = eq == std::string_view::npos ? std::string_view() : piece.substr(eq + 1);
    pairs.emplace_back(percent_decode(name, true), percent_decode(value, true));
  }
  return pairs;
}

}  // namespace kelvara::http

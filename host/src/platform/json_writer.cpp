/*
 * Appends JSON strings and floating-point numbers to the caller's string. A text is handled in
 * runs: plain ASCII is copied whole, bytes from 0x80 up go through the lossy UTF-8 decoder, and
 * each remaining byte is escaped by itself. Commas and brackets are the caller's work, so calls
 * must come in document order.
 */
#include "platform/json_writer.h"

#include <algorithm>
#include <cmath>

#include "platform/utf8_lossy.h"

namespace kelvara {

void JsonWriter::string(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out_ += '"';
  std::size_t i = 0;
  while (i < text.size()) {
    // The longest run that goes out as it is.
    std::size_t plain = i;
    while (plain < text.size()) {
      const auto c = static_cast<unsigned char>(text[plain]);
      if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
      ++plain;
    }
    out_.append(text.data() + i, plain - i);
    i = plain;
    if (i == text.size()) break;
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      // High bytes go to the decoder as one run, because a character split between two calls would
      // come out as U+FFFD. ASCII never occurs inside a multi-byte character, so ending the run
      // there splits none.
      std::size_t end = i;
      while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) ++end;
      append_utf8_lossy(out_, text.substr(i, end - i));
      i = end;
      continue;
    }
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\b':
        out_ += "\\b";
        break;
      case '\f':
        out_ += "\\f";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\r':
        out_ += "\\r";
        break;
      case '\t':
        out_ += "\\t";
        break;
      default:
        out_ += "\\u00";
        out_ += kHex[c >> 4];
        out_ += kHex[c & 15];
    }
    ++i;
  }
  out_ += '"';
}

void JsonWriter::number(double value) {
  if (!std::isfinite(value)) return null();
  // The shortest form of a double takes at most 24 characters, so the conversion cannot run out of
  // room.
  char buffer[32];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  out_.append(buffer, end);
  // A whole number stays a floating-point one for readers that tell them apart.
  if (std::find_if(buffer, end, [](char c) { return c == '.' || c == 'e'; }) == end) out_ += ".0";
}

}  // namespace kelvara

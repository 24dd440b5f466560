#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelvara {

// Writes JSON text straight into a string, for answers too large to build as values first.
// Texts are read as UTF-8: an invalid sequence becomes U+FFFD. A floating-point number is
// written in its shortest exact form with a fraction or an exponent ("5.0", "0.1", "1e+100"),
// one that is not finite as null.
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  void key(std::string_view name) {
    string(name);
    out_ += ':';
  }
  void string(std::string_view text);
  template <std::integral N>
  void number(N value) {
    char buffer[24];
    out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  }
  void number(double value);
  void boolean(bool value) { out_ += value ? "true" : "false"; }
  void null() { out_ += "null"; }
  void put(char c) { out_ += c; }
  void raw(std::string_view json) { out_ += json; }
  // The length of the whole text written so far.
  std::size_t size() const { return out_.size(); }

 private:
  std::string& out_;
};

}  // namespace kelvara

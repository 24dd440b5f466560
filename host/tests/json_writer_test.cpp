/*
 * Checks the text JsonWriter appends to a string owned by the caller, both character for character
 * and by reading it back with Json::parse. Each helper writes one value through a fresh writer
 * into an empty string.
 */
#include "platform/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/json.h"

namespace kelvara {
namespace {

std::string written_string(std::string_view text) {
  std::string out;
  JsonWriter(out).string(text);
  return out;
}

std::string written_number(double value) {
  std::string out;
  JsonWriter(out).number(value);
  return out;
}

TEST(JsonWriter, TextsAreEscapedAndReadAsUtf8) {
  struct Case {
    std::string_view text;
    std::string expected;
  };
  // The length 8 keeps the NUL and what follows it, where a plain literal would end at "nul".
  // Literals are split after \xff and \xBD because a hex escape would swallow the "b" as another
  // digit.
  const Case cases[] = {
      {"plain", R"("plain")"},
      {"say \"hi\"\\", R"("say \"hi\"\\")"},
      {"a\nb\tc\rd\be\ff", R"("a\nb\tc\rd\be\ff")"},
      {std::string_view("\x01\x1f", 2), R"("\u0001\u001f")"},
      {std::string_view("nul\0here", 8), R"("nul\u0000here")"},
      {"città è €", "\"città è €\""},
      // An invalid sequence becomes U+FFFD, the text around it stays.
      {"a\xff"
       "b",
       "\"a\xEF\xBF\xBD"
       "b\""},
      {"\xC3", "\"\xEF\xBF\xBD\""},
      {"\xE2\x82"
       "x",
       "\"\xEF\xBF\xBD"
       "x\""},
  };
  for (const auto& c : cases) EXPECT_EQ(written_string(c.text), c.expected) << c.text;
  // What it writes reads back as the text.
  EXPECT_EQ(Json::parse(written_string("q\"\\\n\x02 città")).get<std::string>(), "q\"\\\n\x02 città");
}

TEST(JsonWriter, NumbersKeepTheirKind) {
  EXPECT_EQ(written_number(5.0), "5.0");
  EXPECT_EQ(written_number(-0.25), "-0.25");
  EXPECT_EQ(written_number(0.1), "0.1");
  EXPECT_EQ(written_number(1e100), "1e+100");
  // JSON has no form for infinity or NaN.
  EXPECT_EQ(written_number(std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(written_number(std::nan("")), "null");
  EXPECT_TRUE(Json::parse(written_number(5.0)).is_number_float());
  EXPECT_EQ(Json::parse(written_number(0.1 + 0.2)).get<double>(), 0.1 + 0.2);
  std::string out;
  JsonWriter w(out);
  // This is 2^53 + 1, which a double cannot hold, so integers must not pass through the double
  // overload. The comma is put by hand since number() adds no separator.
  w.number(std::int64_t{9007199254740993});
  w.put(',');
  w.number(-3);
  EXPECT_EQ(out, "9007199254740993,-3");
}

}  // namespace
}  // namespace kelvara

#include <gtest/gtest.h>

#include "platform/crypto/base64.h"

namespace kelvara::crypto {
namespace {

TEST(Base64Test, StrictDecoding) {
  struct Case {
    const char* in;
    std::optional<std::string> out;
  };
  const Case cases[] = {
      {"", std::string()},
      {"Zg==", std::string("f")},
      {"Zm8=", std::string("fo")},
      {"Zm9v", std::string("foo")},
      {"Zg=", std::nullopt},
      {"Z===", std::nullopt},
      {"Zg==Zg==", std::nullopt},
      {"Zm9v\n", std::nullopt},
      {"Zm-v", std::nullopt},
      // Bits past the last byte set: another text of the same bytes.
      {"Zh==", std::nullopt},
      {"Zm9=", std::nullopt},
      {"IG==", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(base64_decode(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace kelvara::crypto

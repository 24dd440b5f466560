/*
 * Parses version strings and checks both their ordering and which malformed strings are refused.
 */
#include <gtest/gtest.h>

#include "facilities/updater/version.h"

namespace kelvara::updater {
namespace {

TEST(VersionTest, PrecedenceFollowsSemanticVersioning) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  // Each row gives the expected sign of comparing a with b. For example, rc.2 sorts below rc.10
  // because numeric identifiers compare as numbers, although "2" is textually greater than "1".
  const Case cases[] = {
      {"0.3.8", "0.3.7", 1},
      {"0.3.7", "0.3.7", 0},
      {"0.3.6", "0.3.7", -1},
      {"0.10.0", "0.9.9", 1},  // numeric, not textual
      {"1.0.0", "0.99.99", 1},
      {"0.3.7", "0.3.7-rc.1", 1},  // a release outranks its pre-releases
      {"0.3.7-rc.2", "0.3.7-rc.10", -1},
      {"0.3.7-alpha", "0.3.7-alpha.1", -1},
      {"0.3.7-alpha.beta", "0.3.7-alpha.1", 1},  // alphanumeric above numeric
      {"0.3.7+build.5", "0.3.7", 0},             // build metadata is ignored
      {"v0.3.8", "0.3.7", 1},
  };
  for (const auto& c : cases) {
    auto a = Version::parse(c.a), b = Version::parse(c.b);
    ASSERT_TRUE(a && b) << c.a << " " << c.b;
    const int got = compare(*a, *b);
    // Reduces the result to -1, 0 or 1, so compare may return any magnitude: 7 becomes 1 - 0 = 1.
    EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " vs " << c.b;
  }
}

TEST(VersionTest, MalformedVersionsAreRejected) {
  // The last entry exceeds the largest 64-bit unsigned value, so overflow must be a refusal and
  // not a wrapped number.
  for (const char* bad : {"", "1", "1.2", "1.2.3.4", "01.2.3", "1.2.x", "1.2.3-", "1.2.3-01", "1.2.3-a..b", "1.2.3+",
                          "1.2.-3", " 1.2.3", "1.2.3 ", "99999999999999999999.0.0"})
    EXPECT_FALSE(Version::parse(bad)) << '"' << bad << '"';
}

}  // namespace
}  // namespace kelvara::updater

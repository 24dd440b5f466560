/*
 * Pins how an address is judged and rewritten before it goes to an outside program.
 * permissions::opener_address gives back either the address to open or an error, and
 * app_origin::judge_navigation must apply the same mail rule to a link. Raw control characters and
 * foreign schemes are refused, while a mailto address with unwanted fields is cut down and still
 * opened.
 */
#include "shell/opener_address.h"

#include <gtest/gtest.h>

#include "shell/app_origin.h"

namespace kelvara {
namespace {

constexpr const char* kControl = "not allowed to open an address that holds a control character";

TEST(OpenerAddress, RefusesControlCharactersAndKeepsOnlyOrdinaryMailFields) {
  // Field names match without regard to case, and kept fields stay in order with their spelling:
  // "subject=x&attach=...&body=y" becomes "subject=x&body=y". When no field remains, the "?" goes
  // too. The length 22 covers the 21 characters of the address and the NUL after them, where a
  // plain literal would end.
  const struct {
    std::string url;
    const char* opened;  // nullptr: refused with kControl
  } cases[] = {
      {"https://example.test/a?b=1#c", "https://example.test/a?b=1#c"},
      {"https://example.test/%0A%09", "https://example.test/%0A%09"},  // escaped, not raw
      {"https://example.test/\nX-Injected: 1", nullptr},
      {"https://example.test/\r", nullptr},
      {"https://example.test/\t", nullptr},
      {std::string("https://example.test/\0x", 22), nullptr},
      {"https://example.test/\x7f", nullptr},
      {"https://example.test/\xc2\x85", nullptr},                                  // U+0085, next line
      {"https://example.test/caff\xc3\xa8", "https://example.test/caff\xc3\xa8"},  // è stays
      {"tel:+39\n02", nullptr},
      {"mailto:a@example.test", "mailto:a@example.test"},
      {"mailto:a@example.test?subject=Ciao&body=Riga%0D%0Adue&cc=b@example.test&bcc=c@example.test",
       "mailto:a@example.test?subject=Ciao&body=Riga%0D%0Adue&cc=b@example.test&bcc=c@example.test"},
      {"mailto:a@example.test?attach=/etc/passwd", "mailto:a@example.test"},
      {"mailto:a@example.test?subject=x&attach=%2Fetc%2Fpasswd&body=y", "mailto:a@example.test?subject=x&body=y"},
      {"MAILTO:a@example.test?ATTACH=/x&Attachment=/y&%61ttach=/z&SUBJECT=s", "mailto:a@example.test?SUBJECT=s"},
      {"mailto:?to=a@example.test&X-Header=1&in-reply-to=%3Cid%3E", "mailto:?to=a@example.test"},
      {"mailto:a@example.test#attach=/etc/passwd", "mailto:a@example.test"},
      {"mailto:a@example.test?body=a\nb", nullptr},
  };
  for (const auto& c : cases) {
    auto address = permissions::opener_address(c.url);
    if (c.opened) {
      ASSERT_TRUE(address.is_ok()) << c.url << ": " << address.error();
      EXPECT_EQ(address.value(), c.opened);
    } else {
      ASSERT_FALSE(address.is_ok()) << c.url;
      EXPECT_EQ(address.error(), kControl);
    }
  }
  // Holds no control character, so the refusal must come from the scheme and name the address.
  auto outside = permissions::opener_address("file:///etc/passwd");
  ASSERT_FALSE(outside.is_ok());
  EXPECT_EQ(outside.error(),
            "not allowed to open file:///etc/passwd: only mailto:, tel:, http://, https:// and otpauth:// addresses "
            "are allowed");
}

TEST(OpenerAddress, AClickedMailLinkOpensWithoutItsAttachment) {
  auto verdict = app_origin::judge_navigation("mailto:a@example.test?subject=s&attach=/home/u/.ssh/id_rsa", true);
  // The page itself must not navigate; the shortened address is handed over for opening outside.
  EXPECT_FALSE(verdict.allow);
  EXPECT_EQ(verdict.open_outside, "mailto:a@example.test?subject=s");
}

}  // namespace
}  // namespace kelvara

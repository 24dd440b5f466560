/*
 * Checks which addresses count as the app itself, and what becomes of a navigation: it stays
 * inside, is handed to an outside program or is refused.
 */
#include "shell/app_origin.h"

#include <gtest/gtest.h>

namespace kelvara {
namespace {

// The whole origin must match, so a longer host, a port, a user part or another scheme fails, as
// does the app's address inside a data URI.
TEST(AppOrigin, OnlyTheEmbeddedOriginIsTheApp) {
  const struct {
    const char* uri;
    bool app;
  } cases[] = {
      {"kelvara://localhost/index.html", true},
      {"kelvara://localhost/", true},
      {"kelvara://localhost.evil/", false},
      {"kelvara://localhost:8080/", false},
      {"kelvara://user@localhost/", false},
      {"kelvara://other/index.html", false},
      {"https://localhost/", false},
      {"data:text/html,kelvara://localhost/", false},
      {"about:blank", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(app_origin::is_app_uri(c.uri), c.app) << c.uri;
}

TEST(AppOrigin, NavigationsStayOnTheAppOrigin) {
  const struct {
    const char* uri;
    bool user;
    bool allow;
    bool open_outside;
  } cases[] = {
      {"kelvara://localhost/index.html", true, true, false},
      {"kelvara://localhost/boards", false, true, false},
      {"blob:kelvara://localhost/5b1c", false, true, false},
      {"about:blank", false, true, false},
      {"https://example.org/", true, false, true},    // a plain click on an outside link
      {"https://example.org/", false, false, false},  // a script or frame: refused, not opened
      {"mailto:a@example.org", true, false, true},
      {"tel:123", true, false, true},
      {"file:///etc/passwd", true, false, false},
      {"javascript:alert(1)", true, false, false},
      {"data:text/html,<p>x", true, false, false},
      {"blob:https://example.org/5b1c", true, false, false},
      {"kelvara://elsewhere/", true, false, false},
  };
  for (const auto& c : cases) {
    auto verdict = app_origin::judge_navigation(c.uri, c.user);
    EXPECT_EQ(verdict.allow, c.allow) << c.uri;
    // Only the presence of an outside address is compared, not its text.
    EXPECT_EQ(verdict.open_outside.has_value(), c.open_outside) << c.uri;
  }
}

}  // namespace
}  // namespace kelvara

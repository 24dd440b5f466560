/*
 * Passes pairs of font addresses to page_policy and searches the returned text for the expected
 * style and font directives. The search strings end with the semicolon, so an extra source in a
 * directive fails the match too.
 */
#include "shell/content_policy.h"

#include <gtest/gtest.h>

namespace kelvara {
namespace {

TEST(ContentPolicy, NamesTheFontHostsByTheirOriginOnly) {
  struct Case {
    const char* font_host;
    const char* font_files_host;
    const char* styles;
    const char* fonts;
  };
  // The second row gives one origin twice, once with a trailing slash: the slash goes and font-src
  // lists the origin once.
  const Case cases[] = {
      {"https://fonts.example.test", "https://files.example.test", "style-src 'self' https://fonts.example.test;",
       "font-src 'self' https://fonts.example.test https://files.example.test;"},
      {"http://127.0.0.1:48013/", "http://127.0.0.1:48013", "style-src 'self' http://127.0.0.1:48013;",
       "font-src 'self' http://127.0.0.1:48013;"},
      {"https://fonts.example.test/css2?family=x", "", "style-src 'self' https://fonts.example.test;",
       "font-src 'self' https://fonts.example.test;"},
      // A value that is no plain address never reaches the policy.
      {"https://x.test; script-src *", "javascript:alert(1)", "style-src 'self';", "font-src 'self';"},
      {"", "ftp://files.example.test", "style-src 'self';", "font-src 'self';"},
  };
  for (const auto& c : cases) {
    const std::string policy = content_policy::page_policy(c.font_host, c.font_files_host);
    EXPECT_NE(policy.find(c.styles), std::string::npos) << policy;
    EXPECT_NE(policy.find(c.fonts), std::string::npos) << policy;
    EXPECT_NE(policy.find("script-src 'self' 'wasm-unsafe-eval';"), std::string::npos) << policy;
    // The fourth row's host carries `script-src *`, so a `*` in the policy would mean that its
    // text was copied in.
    EXPECT_EQ(policy.find("*"), std::string::npos) << policy;
  }
}

}  // namespace
}  // namespace kelvara

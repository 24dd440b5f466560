/*
 * Pins the grant that decides which facility commands a page may call, and the address schemes the
 * opener accepts. The grant is checked as a list, through allowed_commands and is_allowed, and
 * again through the dispatcher of a built host core. There the exact text of permissions::refusal
 * tells a refusal by the grant from an error that a granted facility gives by itself.
 */
#include "shell/permissions.h"

#include <gtest/gtest.h>

#include <map>

#include "app/host_core.h"
#include "support/temp_dir.h"

namespace kelvara {
namespace {

TEST(Permissions, GrantHoldsTheNinetyNineFacilityCommands) {
  std::map<std::string, int> per_facility;
  for (const auto& name : permissions::allowed_commands()) {
    ASSERT_TRUE(name.starts_with("plugin:")) << name;
    // Cuts out the facility between the 7 characters of "plugin:" and the bar: in
    // "plugin:menu|..." the bar is at 11, and 11 - 7 = 4 characters give "menu".
    per_facility[name.substr(7, name.find('|') - 7)]++;
    EXPECT_TRUE(permissions::is_allowed(name)) << name;
  }
  // The counts below add up to this total, so adding or removing a command means changing both the
  // total and the entry of its facility.
  EXPECT_EQ(permissions::allowed_commands().size(), 100u);
  const std::map<std::string, int> expected{
      {"app", 7},     {"event", 4},   {"image", 5}, {"menu", 22},   {"path", 8},   {"resources", 1}, {"tray", 11},
      {"webview", 4}, {"window", 26}, {"sql", 5},   {"updater", 4}, {"opener", 2}, {"dialog", 1}};
  EXPECT_EQ(per_facility, expected);
}

TEST(Permissions, CommandsOutsideTheGrantAreRefusedBeforeTheFacility) {
  testing::TempDir dir;
  std::string error;
  auto core = build_host_core(AppPaths{dir / "config", dir / "data", "/usr/bin/kelvara", {}}, error);
  ASSERT_TRUE(core) << error;
  auto call = [&](const std::string& name, const std::string& window) {
    // The responder refers to this local, so an answer has to arrive before the function returns.
    // An empty result means that none did.
    std::optional<Outcome> got;
    core->dispatcher.dispatch(Call{name, Json::object(), window, Responder([&](Outcome o) { got = std::move(o); })});
    return got;  // every facility answers these at once
  };
  // Names must match exactly: a trailing space or "SQL" in capitals falls outside the grant,
  // though "plugin:sql|load" differs by no more than that.
  const struct {
    const char* name;
    bool granted;
  } cases[] = {
      {"plugin:dialog|open", true},   {"plugin:dialog|save", false},    {"plugin:dialog|message", false},
      {"plugin:dialog|ask", false},   {"plugin:dialog|confirm", false}, {"plugin:window|set_size", false},
      {"plugin:window|close", false}, {"plugin:window|create", false},  {"plugin:webview|create_webview", false},
      {"plugin:fs|read_file", false}, {"plugin:shell|open", false},     {"plugin:sql|load ", false},
      {"plugin:SQL|load", false},     {"plugin:app|version", true},     {"plugin:path|join", true},
      {"plugin:event|listen", true},  {"plugin:window|title", true},    {"plugin:opener|open_url", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(permissions::is_allowed(c.name), c.granted) << c.name;
    auto answer = call(c.name, "main");
    // Granted commands are called with no arguments and may well fail. Only an error equal to the
    // refusal text counts as refused.
    const bool refused = answer && !answer->is_ok() && answer->error() == permissions::refusal(c.name);
    EXPECT_EQ(refused, !c.granted) << c.name;
    // Another window, or a page of another origin (the transport never calls then),
    // gets nothing at all.
    auto other = call(c.name, "second");
    ASSERT_TRUE(other && !other->is_ok()) << c.name;
    EXPECT_EQ(other->error(), permissions::refusal(c.name));
  }
  // The application's own commands carry no grant.
  auto restart = call("restart_app", "main");
  ASSERT_TRUE(restart);
  EXPECT_NE(restart->error(), permissions::refusal("restart_app"));
}

TEST(Permissions, OpenerScopeIsMailtoTelHttpHttpsAndOtpauth) {
  const struct {
    const char* url;
    bool in_scope;
  } cases[] = {
      {"https://example.org/page", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"http://example.org", true},
      {"mailto:someone@example.org", true},
      {"tel:+390212345", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"data:text/html,x", false},
      {"kelvara://localhost/", false},
      {"https:example.org", false},
      {" https://example.org", false},
      {"httpsx://example.org", false},
      {"ftp://example.org", false},
      {"", false},
      {"otpauth://totp/Kelvara:ada?secret=ABC", true},
      {"OTPAUTH://totp/x", true},
      {"otpauth:totp", false},
  };
  for (const auto& c : cases) EXPECT_EQ(permissions::url_in_opener_scope(c.url), c.in_scope) << c.url;
}

}  // namespace
}  // namespace kelvara

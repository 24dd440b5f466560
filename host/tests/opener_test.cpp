/*
 * Drives the open_url and reveal_item_in_dir commands from request to launch. Most tests start a
 * harness process in the environment of a RecordingDesktop, which records what reaches the default
 * handler, and compare that record with the addresses or folders expected. Argument errors are
 * checked in-process through TestCore. Revealing is tested with a fake file manager on the session
 * bus and again with an unreachable bus, where the containing folders are opened instead.
 */
#include <gtest/gtest.h>

#include "facilities/opener/reveal.h"
#include "support/core_call.h"
#include "support/fake_file_manager.h"
#include "support/harness_process.h"
#include "support/recording_desktop.h"

namespace kelvara {
namespace {

using kelvara::testing::HarnessProcess;
using kelvara::testing::RecordingDesktop;
using kelvara::testing::TempDir;
using kelvara::testing::TestCore;
using kelvara::testing::write_file;

// Does no escaping, so it suits only plain paths such as the temporary folder; tests append the
// escaped remainder by hand.
std::string file_uri(const std::filesystem::path& p) { return "file://" + p.string(); }

TEST(OpenerTest, OpensOnlyAddressesInScopeThroughTheDefaultHandler) {
  RecordingDesktop desktop;
  HarnessProcess harness(desktop.env());
  // The "$(touch x)" must arrive as literal text, which it would not if a shell saw the address.
  // The upper-case one shows that the scheme matches in either case and is passed on unchanged.
  const char* opened[] = {"https://example.test/a?b=1&c=$(touch x)",
                          "http://example.test/",
                          "mailto:me@example.test",
                          "tel:+390212345",
                          "HTTPS://EXAMPLE.TEST/UPPER",
                          "otpauth://totp/Kelvara:ada%40example.test?secret=JBFHX9CSUMMI2IFV&issuer=Kelvara"};
  for (const char* url : opened) {
    Json answer = harness.call("plugin:opener|open_url", {{"url", url}});
    // Success is an "ok" that holds null, so the default "missing" is what tells an absent key
    // from a null one.
    EXPECT_EQ(answer.value("ok", Json("missing")), nullptr) << url << ": " << answer.dump();
  }
  // Several are near misses: one slash after "https:", or a space before the scheme. Nothing is
  // trimmed or repaired to make an address fit.
  const char* refused[] = {"file:///etc/passwd",
                           "javascript:alert(1)",
                           "kelvara://localhost/index.html",
                           "/etc/passwd",
                           "ftp://example.test/",
                           "https:/example.test",
                           "",
                           " https://example.test"};
  for (const char* url : refused) {
    Json answer = harness.call("plugin:opener|open_url", {{"url", url}});
    EXPECT_EQ(answer.value("err", ""),
              std::string("not allowed to open ") + url +
                  ": only mailto:, tel:, http://, https:// and otpauth:// addresses are allowed")
        << answer.dump();
  }
  // The scheme is fine here, so this reaches the control character rule, whose message does not
  // repeat the address.
  Json broken = harness.call("plugin:opener|open_url", {{"url", "https://example.test/\n--new-window"}});
  EXPECT_EQ(broken.value("err", ""), "not allowed to open an address that holds a control character");
  Json mail = harness.call("plugin:opener|open_url", {{"url", "mailto:me@example.test?subject=s&attach=/etc/passwd"}});
  EXPECT_EQ(mail.value("ok", Json("missing")), nullptr) << mail.dump();
  // Each address reaches the handler as one argument, exactly as given (a mail address
  // without its attachment); nothing else is launched.
  auto launched = desktop.opened(std::size(opened) + 1);
  // Both lists are sorted because launches may be recorded in any order. The six addresses and the
  // one mail address make the 7 asked for above.
  std::sort(launched.begin(), launched.end());
  std::vector<std::string> expected(std::begin(opened), std::end(opened));
  expected.push_back("mailto:me@example.test?subject=s");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(launched, expected);
}

TEST(OpenerTest, ArgumentErrors) {
  TestCore core;
  struct Case {
    const char* command;
    Json args;
    const char* error;
  };
  // The rows go from shape to content: a wrong type, one bad element that spoils the whole list,
  // an empty list, a relative path, then an absolute path that does not exist. A chosen program in
  // `with` is refused even though the address beside it is acceptable.
  const Case cases[] = {
      {"plugin:opener|open_url", Json::object(), "missing or invalid `url`"},
      {"plugin:opener|open_url", {{"url", 5}}, "missing or invalid `url`"},
      {"plugin:opener|open_url",
       {{"url", "https://example.test"}, {"with", "/usr/bin/xterm"}},
       "opening an address with a chosen program is not supported"},
      {"plugin:opener|reveal_item_in_dir", {{"paths", "/tmp"}}, "missing or invalid `paths`: expected a list of paths"},
      {"plugin:opener|reveal_item_in_dir",
       {{"paths", {"/tmp", 3}}},
       "missing or invalid `paths`: expected a list of paths"},
      {"plugin:opener|reveal_item_in_dir", {{"paths", Json::array()}}, "no path to reveal"},
      {"plugin:opener|reveal_item_in_dir",
       {{"paths", {"relative/file"}}},
       "cannot reveal relative/file: the path is not absolute"},
      {"plugin:opener|reveal_item_in_dir",
       {{"paths", {"/no/such/kelvara/file"}}},
       "cannot reveal /no/such/kelvara/file: no such file or folder"},
  };
  for (const auto& c : cases) {
    Outcome o = core.call(c.command, c.args);
    ASSERT_FALSE(o.is_ok()) << c.args.dump();
    EXPECT_EQ(o.error(), c.error);
  }
}

TEST(RevealTest, AddressesAreEscapedFileUris) {
  TempDir dir;
  // The name holds characters with a meaning in a URI: unescaped, "#" would start a fragment and
  // "?" a query. They become %23 and %3F, the space %20, and "à" its two UTF-8 bytes, %C3%A0. The
  // slashes between folders stay.
  const auto odd = dir / "Foto estate" / "#1 città?.jpg";
  write_file(odd, "x");
  std::string error;
  auto uris = opener::item_uris({odd.string(), dir.path().string()}, error);
  // Stops before the pointer-like result is read; on failure the reason is in `error`.
  ASSERT_TRUE(uris) << error;
  EXPECT_EQ(uris->at(0), file_uri(dir.path()) + "/Foto%20estate/%231%20citt%C3%A0%3F.jpg");
  EXPECT_EQ(uris->at(1), file_uri(dir.path()));
}

TEST(RevealTest, AsksTheFileManagerToShowTheItems) {
  testing::FakeFileManager file_manager;
  if (!file_manager.running()) GTEST_SKIP() << "needs a D-Bus session bus (scripts/with-test-session)";
  TempDir dir;
  write_file(dir / "Foto estate" / "a b.jpg", "x");
  RecordingDesktop desktop;
  HarnessProcess harness(desktop.env());

  const std::vector<std::string> paths{(dir / "Foto estate" / "a b.jpg").string(), (dir / "Foto estate").string()};
  Json answer = harness.call("plugin:opener|reveal_item_in_dir", {{"paths", paths}});
  EXPECT_EQ(answer.value("ok", Json("missing")), nullptr) << answer.dump();
  // Both items must travel in a single call and in the order given, so the list holds one call
  // with two addresses.
  EXPECT_EQ(file_manager.calls(1),
            (std::vector<std::vector<std::string>>{
                {file_uri(dir.path()) + "/Foto%20estate/a%20b.jpg", file_uri(dir.path()) + "/Foto%20estate"}}));
  EXPECT_TRUE(desktop.opened().empty()) << "nothing is launched when the file manager answers";
}

TEST(RevealTest, WithoutAFileManagerOpensTheContainingFolders) {
  TempDir dir;
  write_file(dir / "a" / "one.txt", "1");
  write_file(dir / "a" / "two.txt", "2");
  write_file(dir / "b c" / "three.sh", "#!/bin/sh\ntouch launched\n");
  std::filesystem::create_directories(dir / "a" / "sub");
  RecordingDesktop desktop;
  auto env = desktop.env();
  // No socket exists at this path, so connecting to the bus fails and the fallback is taken. It
  // has to be set before the harness starts, since the process receives its environment then.
  env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + (dir / "no-bus").string();
  HarnessProcess harness(env);

  Json answer = harness.call(
      "plugin:opener|reveal_item_in_dir",
      {{"paths",
        {(dir / "a" / "one.txt").string(), (dir / "b c" / "three.sh").string(), (dir / "a" / "two.txt").string()}}});
  EXPECT_EQ(answer.value("ok", Json("missing")), nullptr) << answer.dump();
  // The trailing slash must not change the answer: the folder that contains a/sub is a, though a
  // plain parent_path() of "a/sub/" would give a/sub itself.
  answer = harness.call("plugin:opener|reveal_item_in_dir", {{"paths", {(dir / "a" / "sub").string() + "/"}}});
  EXPECT_EQ(answer.value("ok", Json("missing")), nullptr) << answer.dump();

  // One launch per distinct folder of each call; never the items themselves. (The desktop
  // hands local addresses to the handler as paths; launched handlers finish in any order.)
  auto opened = desktop.opened(3);
  // The first call names three items in two folders and gives two launches, a and b c. The second
  // call adds a again, which makes 3: duplicates are merged within a call, not across calls.
  std::sort(opened.begin(), opened.end());
  EXPECT_EQ(opened, (std::vector<std::string>{dir / "a", dir / "a", dir / "b c"}));
  EXPECT_FALSE(std::filesystem::exists(dir / "launched"));
}

}  // namespace
}  // namespace kelvara

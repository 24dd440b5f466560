/*
 * Runs the keychain commands against a credential store on D-Bus and pins the difference between
 * an entry that is not there and a store that cannot be used. The KeychainSession tests call the
 * commands directly on the session bus and are skipped without one. The KeychainUnavailable tests
 * start the harness program from a shell script with its own bus or keyring, feed it one JSON
 * request per line and check every answer. Both kinds of failure are told apart by text alone, so
 * the wording is part of the contract.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "commands/keychain/keychain_commands.h"
#include "platform/credential_store.h"
#include "platform/crypto/random.h"
#include "support/temp_dir.h"

namespace kelvara {
namespace {

using commands::keychain_delete;
using commands::keychain_get;
using commands::keychain_set;
using testing::TempDir;

// The texts the page reads as a missing entry; an unavailable store must never match them.
bool reads_as_missing(std::string text) {
  // Lowercasing lets "NoEntry" match "noentry". The cast to unsigned char is needed because
  // std::tolower is undefined for negative values, which UTF-8 bytes can be where char is signed.
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text.find("no matching entry") != std::string::npos || text.find("not found") != std::string::npos ||
         text.find("noentry") != std::string::npos;
}

// Keeps a run clear of entries that an earlier or parallel run left in the same store. Each of the
// 6 random bytes gives one hex digit from its low four bits, so 0x2f becomes "f", and there are
// 16^6 possible suffixes.
std::string unique_key(const std::string& base) {
  std::string suffix;
  for (unsigned char b : crypto::random_bytes(6)) suffix += "0123456789abcdef"[b % 16];
  return "test-" + base + "-" + suffix;
}

class KeychainSession : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS"))
      GTEST_SKIP() << "no D-Bus session bus: run the host tests through scripts/with-test-session";
  }
};

TEST_F(KeychainSession, SetGetDeleteRoundTrip) {
  const std::string key = unique_key("round-trip");
  Outcome absent = keychain_get(key);
  ASSERT_FALSE(absent.is_ok());
  EXPECT_EQ(absent.error(), kNoMatchingEntry);

  EXPECT_TRUE(keychain_delete(key).is_ok()) << "deleting a key never set succeeds";

  // The same key is set four times, so each later value must replace the one before. The last is
  // empty and must still come back as a stored value, not as a missing entry.
  for (const std::string value : {"r3fr3sh-t0ken", "ünïcødé ✓ with \"quotes\"\nand a line", "replaced", ""}) {
    Outcome set = keychain_set(key, value);
    ASSERT_TRUE(set.is_ok()) << set.error();
    EXPECT_TRUE(set.value().is_null());
    Outcome got = keychain_get(key);
    ASSERT_TRUE(got.is_ok()) << got.error();
    EXPECT_EQ(got.value(), value);
  }

  Outcome deleted = keychain_delete(key);
  ASSERT_TRUE(deleted.is_ok()) << deleted.error();
  Outcome gone = keychain_get(key);
  ASSERT_FALSE(gone.is_ok());
  EXPECT_EQ(gone.error(), kNoMatchingEntry);
}

TEST_F(KeychainSession, KeysAreSeparateEntries) {
  const std::string a = unique_key("a"), b = unique_key("b");
  ASSERT_TRUE(keychain_set(a, "value-a").is_ok());
  ASSERT_TRUE(keychain_set(b, "value-b").is_ok());
  ASSERT_TRUE(keychain_delete(a).is_ok());
  EXPECT_FALSE(keychain_get(a).is_ok());
  Outcome still = keychain_get(b);
  ASSERT_TRUE(still.is_ok()) << still.error();
  EXPECT_EQ(still.value(), "value-b");
  // Removes the entry that is left, so the session's keyring does not fill up over runs.
  keychain_delete(b);
}

TEST(CredentialUnavailableText, NeverReadsAsAMissingEntry) {
  const struct {
    const char* detail;
    bool detail_kept;
  } cases[] = {
      {"the keyring is locked", true},
      {"Could not connect: No such file or directory", true},
      {"Object was not found", false},
      {"No matching entry", false},
      {"org.freedesktop.Secret.Error.NoEntry", false},
      {"", false},
  };
  // A detail is quoted in the message unless it would itself read as a missing entry: "Object was
  // not found" contains "not found", so only the prefix and a neutral text may remain.
  for (const auto& c : cases) {
    std::string text = credential_unavailable_text(c.detail);
    EXPECT_EQ(text.rfind("KEYCHAIN_UNAVAILABLE: ", 0), 0u) << text;
    EXPECT_FALSE(reads_as_missing(text)) << text;
    // Searching for an empty detail succeeds at position 0, so the test of its first character is
    // what makes that row count as not kept.
    EXPECT_EQ(text.find(c.detail) != std::string::npos && *c.detail, c.detail_kept) << text;
  }
}

// Runs `setup` and then the harness on `requests` inside `session` (a shell command that
// runs its arguments); answers the harness's output lines as JSON.
std::vector<Json> run_harness(const std::string& session, const std::string& setup, const std::vector<Json>& requests,
                              const TempDir& dir) {
  std::string lines;
  for (const auto& r : requests) lines += r.dump() + "\n";
  testing::write_file(dir / "requests.jsonl", lines);
  // The setup runs in the same shell as the harness, so the variables it exports and the traps it
  // sets hold for the harness too. The harness comes last, which makes its exit status the one of
  // the script.
  testing::write_file(dir / "run.sh", setup + "\n\"$HARNESS\" < \"$DIR/requests.jsonl\" > \"$DIR/out.jsonl\"\n");
  // Folders of its own, so that a keyring started here never finds the one of the test session.
  std::filesystem::create_directories(dir / "runtime");
  // Leaves access to the owner alone, as a runtime folder for D-Bus and keyring sockets is
  // expected to have.
  std::filesystem::permissions(dir / "runtime", std::filesystem::perms::owner_all);
  const std::string d = dir.path().string();
  // Values are single-quoted for the shell, so the temporary path must hold no single quote. The
  // session command goes in unquoted because it may be empty or several words. The bus address is
  // not set here: unless the setup or the session command replaces it, the harness inherits the
  // caller's.
  std::string command = "HOME='" + d + "' XDG_DATA_HOME='" + d + "/data' XDG_CONFIG_HOME='" + d +
                        "/config' XDG_CACHE_HOME='" + d + "/cache' XDG_RUNTIME_DIR='" + d + "/runtime' DIR='" + d +
                        "' HARNESS='" KELVARA_HARNESS_PATH "' " + session + " sh '" + (dir / "run.sh").string() +
                        "' 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::vector<Json> out;
  std::istringstream in(testing::read_file(dir / "out.jsonl"));
  for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
  return out;
}

// Covers reading, writing, deleting and the fingerprint command. Id 2 asks for a key that no setup
// stores: even then the answer must be that the store is unavailable, since nothing could be
// looked up.
const std::vector<Json> kEveryStoreCommand{
    {{"id", 1}, {"cmd", "keychain_get"}, {"args", {{"key", "stored"}}}},
    {{"id", 2}, {"cmd", "keychain_get"}, {"args", {{"key", "never-stored"}}}},
    {{"id", 3}, {"cmd", "keychain_set"}, {"args", {{"key", "other"}, {"value", "v"}}}},
    {{"id", 4}, {"cmd", "keychain_delete"}, {"args", {{"key", "stored"}}}},
    {{"id", 5}, {"cmd", "get_or_create_device_fingerprint"}},
};

void expect_all_unavailable(const std::vector<Json>& answers, const std::string& detail) {
  // Comes first because the loop alone would pass on an empty or shortened list of answers.
  ASSERT_EQ(answers.size(), kEveryStoreCommand.size());
  for (const auto& a : answers) {
    // Must stop here on failure: reading an absent key from a const Json is undefined.
    ASSERT_TRUE(a.contains("err")) << a.dump();
    std::string text = a["err"];
    EXPECT_EQ(text.rfind("KEYCHAIN_UNAVAILABLE: ", 0), 0u) << text;
    EXPECT_NE(text.find(detail), std::string::npos) << text;
    EXPECT_FALSE(reads_as_missing(text)) << text;
  }
}

TEST(KeychainUnavailable, BusWithoutSecretServiceIsNeverNotFound) {
  TempDir dir;
  // A private bus that knows no services and cannot start any.
  testing::write_file(dir / "bus.conf", R"(<busconfig><type>session</type>
<listen>unix:path=)" + (dir / "bus").string() +
                                            R"(</listen>
<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/>
<allow own="*"/></policy></busconfig>)");
  // With --fork the daemon goes on in the background after the command returns, so its pid is
  // saved and the trap ends it when the script exits. The export then points the harness at this
  // bus.
  const std::string setup =
      "dbus-daemon --config-file=\"$DIR/bus.conf\" --fork --print-pid > \"$DIR/bus.pid\"\n"
      "export DBUS_SESSION_BUS_ADDRESS=unix:path=\"$DIR/bus\"\n"
      "trap 'kill $(cat \"$DIR/bus.pid\")' EXIT";
  expect_all_unavailable(run_harness("", setup, kEveryStoreCommand, dir), "org.freedesktop.secrets");
}

TEST(KeychainUnavailable, LockedKeyringIsNeverNotFound) {
  TempDir dir;
  // A keyring of its own: store one entry, then lock the collection before the commands run.
  const std::string setup =
      "printf pw | gnome-keyring-daemon --unlock --components=secrets >/dev/null\n"
      "printf '%s\\n' '{\"id\":0,\"cmd\":\"keychain_set\",\"args\":{\"key\":\"stored\",\"value\":\"s\"}}' | "
      "\"$HARNESS\" > \"$DIR/stored.jsonl\"\n"
      "gdbus call --session --dest org.freedesktop.secrets --object-path /org/freedesktop/secrets "
      "--method org.freedesktop.Secret.Service.Lock \"['/org/freedesktop/secrets/collection/login']\" >/dev/null";
  auto answers = run_harness("dbus-run-session --", setup, kEveryStoreCommand, dir);
  // Proves that the entry really was stored, so the failures below come from the lock and not from
  // an empty keyring.
  EXPECT_EQ(testing::read_file(dir / "stored.jsonl"), "{\"id\":0,\"ok\":null}\n");
  expect_all_unavailable(answers, "locked");
}

}  // namespace
}  // namespace kelvara

/*
 * Checks the derivation of the sync key, the reading of the machine id, and the two device
 * identifiers. The stable id is computed from the machine id, so the same input file gives the
 * same UUID; the fingerprint is random and stays the same only because it is kept in a credential
 * store. Temporary files stand for the system's id files and an in-memory map for the keyring,
 * which lets the tests set up unreadable, blank and failing states.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "commands/device/device_commands.h"
#include "platform/machine_id.h"
#include "support/temp_dir.h"

namespace kelvara {
namespace {

using testing::TempDir;

// Writes two lowercase digits per byte: 174 gives 174 >> 4 = 10, "a", and 174 & 15 = 14, "e".
// Values must lie in 0 to 255, since a larger one would index past the digits; the key test
// asserts that range before it calls this.
std::string hex(const Json& bytes) {
  std::string out;
  for (const auto& b : bytes) {
    int v = b.get<int>();
    out += "0123456789abcdef"[v >> 4];
    out += "0123456789abcdef"[v & 15];
  }
  return out;
}

// Computed with two independent Argon2id implementations (the reference code and a WebAssembly
// one), each with the salt made from the account id by the same rule.
TEST(DeriveSyncKey, MatchesKnownVectors) {
  const struct {
    const char* password;
    const char* account_id;
    const char* key;
  } vectors[] = {
      {"correct horse battery staple", "0123456789",  // 10 bytes: padded with zeros
       "6ae1624b2bf8c841e484cf09d54837fa1df1ea88efaee18a764fabd33da3f5f5"},
      {"", "user-1234567890a",  // 16 bytes, empty password
       "6d37d7a422f622878c7aba76697045227226c01843111e51acb0d4a608a93822"},
      {"pässwörd ✓", "account-id-twenty-ch",  // 20 bytes: cut at 16
       "c882995d17f06c1eeb8550cbb1051d7247c2618fcfb27d70622712df8b367b5d"},
      {"x", "abcdefghijklmnoé-tail",  // cut inside the two bytes of "é"
       "8377bbdd6915d17b25bb94b7fb4a377a426177c26a9e9bd08077299cd4d35b66"},
  };
  for (const auto& v : vectors) {
    Outcome key = commands::derive_sync_key(v.password, v.account_id);
    ASSERT_TRUE(key.is_ok()) << key.error();
    ASSERT_TRUE(key.value().is_array());
    ASSERT_EQ(key.value().size(), 32u);
    for (const auto& b : key.value()) ASSERT_TRUE(b.is_number_unsigned() && b.get<int>() <= 255);
    EXPECT_EQ(hex(key.value()), v.key) << v.account_id;
  }
}

// The salt is counted in bytes, not characters. In the fourth case fifteen letters come before
// "é", so byte 16 is \xc3 and \xa9 is cut off. The zeros are appended with a counted constructor
// because a plain literal would end at the first zero byte.
TEST(DeriveSyncKey, SaltIsTheAccountIdCutOrPaddedTo16Bytes) {
  const struct {
    std::string account_id;
    std::string salt;
  } cases[] = {
      {"0123456789", std::string("0123456789") + std::string(6, '\0')},
      {"0123456789abcdef", "0123456789abcdef"},
      {"0123456789abcdefghij", "0123456789abcdef"},
      {"abcdefghijklmno\xc3\xa9", "abcdefghijklmno\xc3"},
      {"", std::string(16, '\0')},
  };
  for (const auto& c : cases) EXPECT_EQ(commands::sync_key_salt(c.account_id), c.salt) << c.account_id;
  // Only the first 16 bytes of the account id count.
  EXPECT_EQ(commands::derive_sync_key("pw", "0123456789abcdefghij").value(),
            commands::derive_sync_key("pw", "0123456789abcdef").value());
}

// The paths are tried in order, and a file that is absent or holds no usable id gives way to the
// next. The two errors differ: "not found" when files could be read but none held an id, "unable
// to read" when no file could be opened or the list is empty.
TEST(MachineId, ReadsTheFirstFileThatHoldsAnId) {
  TempDir dir;
  const std::string id = "0123456789abcdef0123456789abcdef";
  testing::write_file(dir / "valid", id + "\n");
  // Capital digits are accepted but come back in lowercase, so the spelling in the file does not
  // change the ids derived from it.
  testing::write_file(dir / "upper", "FFEEDDCCBBAA99887766554433221100\n");
  testing::write_file(dir / "empty", "");
  testing::write_file(dir / "uninitialized", "uninitialized\n");
  testing::write_file(dir / "zeros", std::string(32, '0') + "\n");
  testing::write_file(dir / "short", "0123456789abcdef\n");
  const struct {
    std::vector<std::string> files;
    std::string id;     // expected id, or empty
    std::string error;  // expected error otherwise
  } cases[] = {
      {{"valid", "upper"}, id, ""},
      {{"missing", "valid"}, id, ""},
      {{"empty", "valid"}, id, ""},
      {{"uninitialized", "upper"}, "ffeeddccbbaa99887766554433221100", ""},
      {{"zeros", "short"}, "", "Machine id not found"},
      {{"missing", "also-missing"}, "", "Unable to read the machine id"},
      {{}, "", "Unable to read the machine id"},
  };
  for (const auto& c : cases) {
    std::vector<std::filesystem::path> paths;
    for (const auto& f : c.files) paths.push_back(dir / f);
    auto got = read_machine_id(paths);
    // Alternative 0 holds the id and alternative 1 the error text. std::get throws on the wrong
    // one, so the index is asserted first; the message after it is evaluated only on failure, when
    // the other alternative is the one held.
    if (c.id.empty()) {
      ASSERT_EQ(got.index(), 1u) << std::get<0>(got);
      EXPECT_EQ(std::get<1>(got), c.error);
    } else {
      ASSERT_EQ(got.index(), 0u) << std::get<1>(got);
      EXPECT_EQ(std::get<0>(got), c.id);
    }
  }
}

TEST(MachineId, StableDeviceIdIsAnAppSpecificUuid) {
  // Computed independently (HMAC-SHA256 keyed with the machine id over the application id).
  EXPECT_EQ(app_specific_machine_id("0123456789abcdef0123456789abcdef"), "40e1a03e-9bad-4085-8c06-a26dafd136b1");
  EXPECT_EQ(app_specific_machine_id("ffeeddccbbaa99887766554433221100"), "e3027953-80d5-4efe-bba9-9b076af4e0df");

  TempDir dir;
  testing::write_file(dir / "machine-id", "ffeeddccbbaa99887766554433221100\n");
  // The first path does not exist, so the command has to go on to the second, and its answer must
  // equal the direct computation above.
  const std::vector<std::filesystem::path> paths{dir / "absent", dir / "machine-id"};
  Outcome id = commands::get_stable_device_id(paths);
  ASSERT_TRUE(id.is_ok()) << id.error();
  EXPECT_EQ(id.value(), "e3027953-80d5-4efe-bba9-9b076af4e0df");

  Outcome none = commands::get_stable_device_id(std::vector<std::filesystem::path>{dir / "absent"});
  ASSERT_FALSE(none.is_ok());
  EXPECT_EQ(none.error(), "Unable to read the machine id");
}

// An in-memory store, to reach the states a keyring rarely shows (blank values, failing writes).
class MemoryStore : public CredentialStore {
 public:
  std::map<std::string, std::string> entries;
  // When set, `set` fails before it touches `entries`, so a refused write leaves the store as it
  // was.
  bool writes_fail = false;
  CredentialResult<Done> set(const std::string& account, const std::string& value) override {
    if (writes_fail) return CredentialError{CredentialError::Kind::Unavailable, "KEYCHAIN_UNAVAILABLE: write refused"};
    entries[account] = value;
    return Done{};
  }
  CredentialResult<std::string> get(const std::string& account) override {
    auto it = entries.find(account);
    // A missing entry has its own error kind, apart from Unavailable, so a caller can tell
    // "nothing stored yet" from a store that cannot be used.
    if (it == entries.end()) return CredentialError{CredentialError::Kind::NotFound, kNoMatchingEntry};
    return it->second;
  }
  CredentialResult<Done> remove(const std::string& account) override {
    // Erasing an absent key does nothing, so removing an unknown account also succeeds.
    entries.erase(account);
    return Done{};
  }
};

TEST(DeviceFingerprint, CreatedOnceKeptAfterwards) {
  // Version 4 UUIDs have a 4 at the start of the third group and one of 8, 9, a or b at the start
  // of the fourth.
  const std::regex uuid_v4("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  MemoryStore store;
  Outcome first = commands::get_or_create_device_fingerprint(store);
  ASSERT_TRUE(first.is_ok()) << first.error();
  const std::string created = first.value();
  EXPECT_TRUE(std::regex_match(created, uuid_v4)) << created;
  EXPECT_EQ(store.entries["device-fingerprint"], created);
  EXPECT_EQ(commands::get_or_create_device_fingerprint(store).value(), created);

  // A stored value of white space alone counts as missing and is replaced by a new UUID.
  store.entries["device-fingerprint"] = " \t\n";
  std::string replaced = commands::get_or_create_device_fingerprint(store).value();
  EXPECT_TRUE(std::regex_match(replaced, uuid_v4)) << replaced;
  EXPECT_NE(replaced, created);

  // Any other stored text is returned unchanged, with its outer spaces and without a check of its
  // form; trimming it would change the identity of an existing device.
  store.entries["device-fingerprint"] = "  kept as is  ";
  EXPECT_EQ(commands::get_or_create_device_fingerprint(store).value(), "  kept as is  ");

  // With the entry gone, the command must create one and reach the failing write. It reports that
  // error instead of returning a fingerprint that would differ on the next call.
  store.entries.clear();
  store.writes_fail = true;
  Outcome failed = commands::get_or_create_device_fingerprint(store);
  ASSERT_FALSE(failed.is_ok());
  EXPECT_EQ(failed.error(), "KEYCHAIN_UNAVAILABLE: write refused");
}

}  // namespace
}  // namespace kelvara

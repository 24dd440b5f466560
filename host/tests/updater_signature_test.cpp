/*
 * Checks minisign verification against signatures made during the run. The suite creates two key
 * pairs once, and each test signs the same payload with the first pair through the fixture. The
 * resulting text goes to the verifier, which returns nothing on success and a reason on failure.
 * The refusal tests look for a fragment of that reason, so a rejection for the wrong cause also
 * fails.
 */
#include <gtest/gtest.h>

#include "facilities/updater/minisign.h"
#include "platform/crypto/base64.h"
#include "support/minisign_tool.h"

namespace kelvara::updater {
namespace {

using kelvara::testing::MinisignKeyPair;
using kelvara::testing::TempDir;

// The key pairs are static because they are shared by the whole suite; they exist from
// SetUpTestSuite to TearDownTestSuite, which owns and deletes them. The payload and folder are new
// for each test.
struct SignatureTest : ::testing::Test {
  static inline MinisignKeyPair* keys = nullptr;
  static inline MinisignKeyPair* other = nullptr;
  static void SetUpTestSuite() {
    keys = new MinisignKeyPair;
    other = new MinisignKeyPair;
  }
  static void TearDownTestSuite() {
    delete keys;
    delete other;
  }

  TempDir dir;
  // The literal is split after \x7f because the E that follows is a hex digit and would be read as
  // part of the escape. The explicit length of 20 covers that byte plus 19 characters, giving
  // 100020 bytes in total.
  std::string data = std::string(
                         "\x7f"
                         "ELF new executable\n",
                         20) +
                     std::string(100000, 'x');

  // A parse failure is recorded without stopping the test, so an empty key stands in and the
  // caller can go on.
  MinisignKey key(const MinisignKeyPair& pair) {
    std::string error;
    auto k = parse_minisign_key(pair.pubkey_setting(), error);
    EXPECT_TRUE(k) << error;
    return k.value_or(MinisignKey{});
  }
  // Signs with the first pair whatever key the test later verifies with, after writing the payload
  // to disk for the signer to read.
  std::string sign(bool legacy, const std::string& comment = "timestamp:0\tfile:kelvara") {
    kelvara::testing::write_file(dir / "app", data);
    return keys->sign(dir / "app", legacy, comment);
  }
};

TEST_F(SignatureTest, BothFormsVerify) {
  for (bool legacy : {false, true}) {
    const std::string sig = sign(legacy);
    EXPECT_EQ(sig.substr(sig.find('\n') + 1, 2), legacy ? "RW" : "RU");  // "Ed" / "ED" in Base64
    EXPECT_EQ(verify_minisign(data, sig, key(*keys)), std::nullopt) << "legacy=" << legacy;
  }
}

TEST_F(SignatureTest, RefusesWhatWasNotSignedByTheKey) {
  const std::string good = sign(false);
  const std::string legacy = sign(true);
  std::string tampered_data = data;
  // Byte 5000 lies in the run of x, so flipping its lowest bit gives y and leaves the length
  // unchanged.
  tampered_data[5000] ^= 1;
  std::string forged_comment = good;
  forged_comment.replace(forged_comment.find("timestamp:0"), 11, "timestamp:1");
  std::string flipped_sig = good;
  const auto sig_line = flipped_sig.find('\n') + 1;
  // Character 40 starts the Base64 group for byte 30, past the 2 algorithm bytes and 8 key id
  // bytes, so only the signature proper changes. Choosing between A and B guarantees a different
  // character.
  flipped_sig[sig_line + 40] = flipped_sig[sig_line + 40] == 'A' ? 'B' : 'A';

  struct Case {
    const char* name;
    std::string data;
    std::string signature;
    MinisignKey key;
    const char* reason;
  };
  const Case cases[] = {
      {"tampered file", tampered_data, good, key(*keys), "does not match"},
      {"tampered file, legacy form", tampered_data, legacy, key(*keys), "does not match"},
      {"another key", data, good, key(*other), "another key"},
      {"forged trusted comment", data, forged_comment, key(*keys), "trusted comment"},
      {"altered signature", data, flipped_sig, key(*keys), "does not match"},
      {"truncated signature file", data, good.substr(0, good.rfind("trusted")), key(*keys), "malformed"},
      {"empty signature", data, "", key(*keys), "malformed"},
  };
  for (const auto& c : cases) {
    auto error = verify_minisign(c.data, c.signature, c.key);
    ASSERT_TRUE(error) << c.name;
    EXPECT_NE(error->find(c.reason), std::string::npos) << c.name << ": " << *error;
  }
}

TEST_F(SignatureTest, SameKeyIdButDifferentKeyIsRefused) {
  // A key that claims the signer's id but holds other key bytes.
  MinisignKey impostor = key(*other);
  // With matching ids the check cannot stop at the id comparison, so the refusal has to come from
  // the signature itself.
  impostor.key_id = key(*keys).key_id;
  auto error = verify_minisign(data, sign(false), impostor);
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("does not match"), std::string::npos) << *error;
}

TEST_F(SignatureTest, KeySettingForms) {
  std::string error;
  const std::string setting = keys->pubkey_setting();
  auto from_setting = parse_minisign_key(setting, error);
  ASSERT_TRUE(from_setting) << error;
  // The bare key line (second line of the block) names the same key.
  const std::string block = *crypto::base64_decode(setting);
  // A minisign public key is 2 + 8 + 32 = 42 bytes, which is exactly 56 Base64 characters without
  // padding.
  const std::string line = block.substr(block.find('\n') + 1, 56);
  auto from_line = parse_minisign_key(line, error);
  ASSERT_TRUE(from_line) << error;
  EXPECT_EQ(from_line->key, from_setting->key);
  EXPECT_EQ(from_line->key_id, from_setting->key_id);

  for (const char* bad : {"", "not base64!", "dW50cnVzdGVkIGNvbW1lbnQ6IHgKCg=="}) {
    EXPECT_FALSE(parse_minisign_key(bad, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace kelvara::updater

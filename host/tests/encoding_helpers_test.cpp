/*
 * Checks the small text and byte helpers against fixed expected values: UTF-8 repair, trimming,
 * form encoding, digests, Base64 and random texts. Most are plain functions from input to output;
 * the stream decoder alone keeps state between calls, so its tests also cover how `feed` and
 * `finish` work together.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/crypto/base64.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/random.h"
#include "platform/http/form_encoding.h"
#include "platform/unicode_space.h"
#include "platform/utf8_lossy.h"

namespace kelvara {
namespace {

std::string hex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  // The loop variable is unsigned because a byte such as 0xC3 could be negative as a plain char
  // and would then index before the digits.
  for (unsigned char b : bytes) out += {digits[b >> 4], digits[b & 15]};
  return out;
}

TEST(Utf8Lossy, ReplacesEachIllFormedSubpart) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"\xC3\xA9", "\xC3\xA9"},
      {"\xFF", "\xEF\xBF\xBD"},
      {"a\xC3", "a\xEF\xBF\xBD"},                                // cut at the end
      {"\xE2\x82", "\xEF\xBF\xBD"},                              // one subpart, one replacement
      {"\xE2\x82x", "\xEF\xBF\xBDx"},                            // subpart then ASCII
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate: three invalid bytes
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8_lossy(c.in), c.out) << hex(c.in);
}

TEST(Utf8Lossy, StreamDecoderJoinsCharactersAcrossChunks) {
  const std::string text = "\xC3\xA8 \xE2\x82\xAC \xF0\x9F\x98\x80!";
  // The text has characters of two, three and four bytes. Chunks of 1 cut them all; chunks of 3
  // keep the three-byte one whole but split the four-byte one after two bytes.
  for (std::size_t size = 1; size <= 3; ++size) {
    Utf8StreamDecoder decoder;
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += size) out += decoder.feed(text.substr(i, size));
    out += decoder.finish();
    EXPECT_EQ(out, text) << size;
  }
  Utf8StreamDecoder decoder;
  // The two bytes of an unfinished character are held back until `finish`, which turns them into
  // one replacement. The decoder can then be fed again from a clean start.
  EXPECT_EQ(decoder.feed("a\xE2\x82"), "a");
  EXPECT_EQ(decoder.finish(), "\xEF\xBF\xBD");
  // 0x28 is "(" and cannot continue the character begun by 0xE2, so that byte is replaced and the
  // bracket kept.
  EXPECT_EQ(decoder.feed("\xE2\x28"), "\xEF\xBF\xBD(");
}

TEST(UnicodeSpace, TrimsWhiteSpaceOfAnyScript) {
  EXPECT_EQ(trim_unicode_space("  \t\n key \r"), "key");
  EXPECT_EQ(trim_unicode_space("\xC2\xA0\xE2\x80\x83key\xE3\x80\x80"), "key");  // NBSP, em space, ideographic
  EXPECT_EQ(trim_unicode_space("\xE2\x80\x8Bkey"), "\xE2\x80\x8Bkey");          // zero-width space is not white space
  EXPECT_EQ(trim_unicode_space("a b"), "a b");
  EXPECT_EQ(trim_unicode_space(" \xC2\xA0 "), "");
  EXPECT_EQ(trim_unicode_space("\xC3\xA9 "), "\xC3\xA9");
}

TEST(FormEncoding, WritesAndReadsBrowserForms) {
  EXPECT_EQ(http::form_urlencode({{"scope", "openid email profile"}, {"x", "a*b-c._~+&=/\xC3\xA9"}}),
            "scope=openid+email+profile&x=a*b-c._%7E%2B%26%3D%2F%C3%A9");
  // The empty piece between the two `&` is skipped, which leaves four pairs. A pair splits at its
  // first `=`, and a `+` must become a space before %2B is decoded, or "a+b c" would lose its
  // plus. Broken escapes stay as written.
  auto pairs = http::form_decode("state=a%2Bb+c&&code=1=2&flag&bad=%zz%4");
  ASSERT_EQ(pairs.size(), 4u);
  EXPECT_EQ(pairs[0], (std::pair<std::string, std::string>{"state", "a+b c"}));
  EXPECT_EQ(pairs[1], (std::pair<std::string, std::string>{"code", "1=2"}));
  EXPECT_EQ(pairs[2], (std::pair<std::string, std::string>{"flag", ""}));
  EXPECT_EQ(pairs[3], (std::pair<std::string, std::string>{"bad", "%zz%4"}));
  EXPECT_EQ(http::form_decode("v=%FF")[0].second, "\xEF\xBF\xBD");
}

TEST(Crypto, KnownVectors) {
  EXPECT_EQ(hex(crypto::sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(hex(crypto::hmac_sha1("key", "The quick brown fox jumps over the lazy dog")),
            "de7c9b85b8b78aa6bc8a7a36f70a90701c9db4d9");
  // RFC 2202 case 6: a key longer than the block is hashed first.
  EXPECT_EQ(hex(crypto::hmac_sha1(std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First")),
            "aa4ae5e15272d00e95705637ce8a3b55ed402112");
  const std::pair<const char*, const char*> b64[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}};
  for (const auto& [in, out] : b64) EXPECT_EQ(crypto::base64_encode(in), out);
  // The bits of fb ff bf form the values 62, 63, 62, 63, the two places where the URL alphabet
  // differs from the ordinary one. The shorter input below leaves 60, "8", and gets no `=`
  // padding.
  EXPECT_EQ(crypto::base64url_encode("\xfb\xff\xbf"), "-_-_");
  EXPECT_EQ(crypto::base64url_encode("\xfb\xff"), "-_8");
}

TEST(Crypto, RandomTextsAreAlphanumericAndFresh) {
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    auto nonce = crypto::random_alphanumeric(32);
    ASSERT_EQ(nonce.size(), 32u);
    for (char c : nonce) ASSERT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << nonce;
    seen.insert(nonce);
  }
  // A set drops duplicates, so a size of 50 means that no text came twice.
  EXPECT_EQ(seen.size(), 50u);
  EXPECT_EQ(crypto::random_bytes(48).size(), 48u);
}

}  // namespace
}  // namespace kelvara

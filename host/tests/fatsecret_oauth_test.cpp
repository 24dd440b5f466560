/*
 * Checks OAuth 1.0 signing and the two-step FatSecret sign-in built on it. The first tests call
 * the signing helpers directly and compare them with fixed signatures, a parameter string written
 * by hand and small encoding tables. The later ones run the start and finish commands against a
 * fake HTTP service that records requests, checks their signatures and answers through a handler
 * set with reply(). The fake must be built with the same secrets the command will sign with, and a
 * reply has to be in place before the call that needs it.
 */
#include <gtest/gtest.h>

#include <set>

#include "commands/fatsecret/fatsecret_commands.h"
#include "commands/fatsecret/oauth1.h"
#include "fakes/fatsecret_fake.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/digest.h"

namespace kelvara {
namespace {

using namespace std::chrono_literals;
namespace oauth1 = commands::oauth1;
using testing::FatSecretFake;

TEST(OAuth1Signing, KnownVectors) {
  // Nonce and timestamp are fixed because the signature covers them; with random values there
  // would be no constant to expect.
  oauth1::Params request_token = {{"oauth_callback", "oob"},
                                  {"oauth_consumer_key", "ck"},
                                  {"oauth_nonce", "abcdefghijklmnopqrstuvwxyzABCDEF"},
                                  {"oauth_signature_method", "HMAC-SHA1"},
                                  {"oauth_timestamp", "1700000000"},
                                  {"oauth_version", "1.0"}};
  // No token exists at this step, so the token secret is nullopt and the HMAC key is the consumer
  // secret followed by a bare "&".
  EXPECT_EQ(
      oauth1::signature("POST", "https://auth.example.test/oauth/request_token", request_token, "cs", std::nullopt),
      "sGXKlexs12mcfX9PeWDbK/BQxlY=");
  // The worked example of the OAuth 1.0 RFC, with a token secret.
  oauth1::Params photos = {{"file", "vacation.jpg"},
                           {"size", "original"},
                           {"oauth_consumer_key", "dpf43f3p2l4k3l03"},
                           {"oauth_token", "nnpp935s01sl7vtp"},
                           {"oauth_signature_method", "HMAC-SHA1"},
                           {"oauth_timestamp", "137131202"},
                           {"oauth_nonce", "chapoH"}};
  // The list is passed unsorted and unencoded, so signature() has to do both itself. The key is
  // now the two secrets joined by "&".
  EXPECT_EQ(oauth1::signature("GET", "http://photos.example.net/photos", photos, "kd94hf93k423kf44",
                              std::string_view("pfkkdhi9sl3r4s00")),
            "MdpQcU8iPSUjWoN/UDMsK2sui9I=");
}

// The expected value uses the same HMAC as the code under test, so a failure here points at
// sorting, encoding or the key rather than at the digest.
TEST(OAuth1Signing, SortsEncodedPairsByteWise) {
  // The parameter string written out by hand: encoded, sorted by name then value.
  oauth1::Params params = {{"oauth_version", "1.0"}, {"a_b", "2"}, {"dup", "b"}, {"Z", "z"},
                           {"oauth_token", "t k"},   {"a", "1"},   {"dup", "a"}, {"oauth_timestamp", "9"},
                           {"x", "\xC3\xA9+*~\n"}};
  // Byte order puts "Z" (0x5A) before "a" (0x61). The two "dup" names tie, so their values decide
  // and a comes before b.
  const std::string normalized =
      "Z=z&a=1&a_b=2&dup=a&dup=b&oauth_timestamp=9&oauth_token=t%20k&oauth_version=1.0&x=%C3%A9%2B%2A~%0A";
  // The parameter string is encoded a second time as it enters the base string: a blank that was
  // already %20 becomes %2520.
  const std::string base = "GET&https%3A%2F%2Fapi.example.test%2Fr&" + oauth1::percent_encode_unreserved(normalized);
  // The base string holds GET for both spellings, so a lower-case method must sign the same.
  for (const char* method : {"GET", "get"}) {
    // Each secret is encoded before the two are joined. "t&s" becomes t%26s, so its own "&" cannot
    // be taken for the separator.
    EXPECT_EQ(oauth1::signature(method, "https://api.example.test/r", params, "c s", std::string_view("t&s")),
              crypto::base64_encode(crypto::hmac_sha1("c%20s&t%26s", base)));
  }
  // The reversed list must give the same base string, which shows that the order comes from the
  // sort and not from the caller.
  std::reverse(params.begin(), params.end());
  std::string sig = oauth1::signature("GET", "https://api.example.test/r", params, "cs", std::nullopt);
  EXPECT_EQ(sig, crypto::base64_encode(crypto::hmac_sha1("cs&", base)));
  // SHA-1 gives 20 bytes: 18 of them fill 24 base64 characters, and the last two become three
  // characters and one "=".
  EXPECT_EQ(sig.size(), 28u);
  EXPECT_EQ(sig.back(), '=');
}

TEST(OAuth1Signing, PercentEncodingBothWays) {
  // The first row samples what passes unchanged. "*" is encoded here although many URL encoders
  // leave it alone, and é is encoded byte by byte.
  const std::pair<const char*, const char*> encode[] = {{"AZaz09-._~", "AZaz09-._~"},
                                                        {"a b&c=d", "a%20b%26c%3Dd"},
                                                        {"\n", "%0A"},
                                                        {"+*", "%2B%2A"},
                                                        {"\xC3\xA9", "%C3%A9"}};
  for (const auto& [in, out] : encode) EXPECT_EQ(oauth1::percent_encode_unreserved(in), out);
  // A "+" stays a "+", unlike in form decoding, and a "%" without two hex digits after it is kept
  // as it stands. A byte that is no valid UTF-8, such as 0xFF, comes out as U+FFFD, whose bytes
  // are EF BF BD.
  const std::pair<const char*, const char*> decode[] = {
      {"a%2Bb+c", "a+b+c"}, {"100%", "100%"}, {"%zz", "%zz"}, {"%C3%a9", "\xC3\xA9"}, {"%FF", "\xEF\xBF\xBD"}};
  for (const auto& [in, out] : decode) EXPECT_EQ(oauth1::percent_decode_lossy(in), out);
}

TEST(OAuth1Signing, FormAnswersNoncesAndBaseParameters) {
  auto pairs = oauth1::parse_form_pairs("oauth_token=abc&oauth_token_secret=d%3De&oauth_callback_confirmed=true");
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(pairs[1].second, "d=e");
  EXPECT_EQ(oauth1::find_pair_value(pairs, "oauth_token"), "abc");
  EXPECT_EQ(oauth1::find_pair_value(pairs, "OAUTH_TOKEN"), std::nullopt);
  // The first "=" splits, so "a=1=2" keeps "1=2" as its value. A name without "=" gets an empty
  // value, and the trailing "&" yields an empty pair instead of being dropped.
  EXPECT_EQ(oauth1::parse_form_pairs("a=1=2&b&"), (oauth1::Params{{"a", "1=2"}, {"b", ""}, {"", ""}}));

  std::set<std::string> nonces;
  for (int i = 0; i < 20; ++i) nonces.insert(oauth1::random_nonce());
  EXPECT_EQ(nonces.size(), 20u);

  auto params = oauth1::base_params("ck", {{"date", "19723"}, {"format", "json"}}, std::string("tok"));
  ASSERT_TRUE(params);
  std::vector<std::string> names;
  for (const auto& [name, value] : params.value()) names.push_back(name);
  // The order is part of the contract: common values, then the token, then the caller's parameters
  // as given. No signature is among them, since it is computed over this list.
  EXPECT_EQ(names, (std::vector<std::string>{"oauth_consumer_key", "oauth_nonce", "oauth_signature_method",
                                             "oauth_timestamp", "oauth_version", "oauth_token", "date", "format"}));
  auto timestamp = oauth1::find_pair_value(params.value(), "oauth_timestamp");
  // stoll stops quietly at the first character that is no digit, so the next check is the one that
  // requires digits from end to end.
  EXPECT_GT(std::stoll(*timestamp), 1700000000);
  EXPECT_EQ(timestamp->find_first_not_of("0123456789"), std::string::npos);
}

struct FatSecretSignIn : ::testing::Test {
  commands::FatSecretService service(FatSecretFake& fake) { return {fake.origin(), fake.origin(), 2s}; }
};

TEST_F(FatSecretSignIn, StartChecksItsArgumentsFirst) {
  FatSecretFake fake("cs", "");
  // Blank covers spaces, a tab and the no-break space U+00A0 (C2 A0). One missing value is enough
  // for the refusal, whichever it is.
  for (auto [key, secret] : {std::pair{"", "cs"}, {"ck", "  "}, {"\xC2\xA0", "\t"}}) {
    Outcome o = commands::start_fatsecret_oauth(key, secret, service(fake));
    ASSERT_FALSE(o.is_ok());
    EXPECT_EQ(o.error(), "Inserisci prima consumer key e consumer secret di FatSecret.");
  }
  // A refusal after a request had gone out would pass the checks above; the empty list shows that
  // the arguments are checked first.
  EXPECT_TRUE(fake.requests().empty());
}

TEST_F(FatSecretSignIn, StartGetsARequestToken) {
  FatSecretFake fake("cs", "");
  fake.reply([](const FatSecretFake::Seen&, httplib::Response& res) {
    res.set_content("oauth_token=t%26x%3D1%23f+g&oauth_token_secret=s%3D&oauth_callback_confirmed=true",
                    "application/x-www-form-urlencoded");
  });
  // The fake knows the secret as "cs", so signing with the untrimmed text would be counted as a
  // bad signature.
  Outcome o = commands::start_fatsecret_oauth("  ck ", " cs\n", service(fake));
  ASSERT_TRUE(o.is_ok()) << o.error();
  EXPECT_EQ(fake.bad_signatures(), 0);
  // Keys in the answer's order. The address holds the token encoded, so its characters cannot
  // add parameters or cut the address.
  const Json expected = {{"authorizeUrl", fake.origin() + "/oauth/authorize?oauth_token=t%26x%3D1%23f%2Bg"},
                         {"requestToken", "t&x=1#f+g"},
                         {"requestTokenSecret", "s="}};
  EXPECT_EQ(o.value().dump(), expected.dump());

  auto seen = fake.requests().at(0);
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.target, "/oauth/request_token");
  EXPECT_EQ(seen.params.find("oauth_callback")->second, "oob");
  EXPECT_EQ(seen.params.find("oauth_consumer_key")->second, "ck");
  EXPECT_EQ(seen.params.find("oauth_version")->second, "1.0");
  const std::string nonce = seen.params.find("oauth_nonce")->second;
  EXPECT_EQ(nonce.size(), 32u);
}

TEST_F(FatSecretSignIn, StartFailures) {
  FatSecretFake fake("cs", "");
  struct Case {
    int status;
    const char* body;
    const char* error;
  };
  // An HTTP failure reports the step, the status with its phrase and the body. A 200 still needs
  // both values, and each missing one has its own message.
  const Case cases[] = {
      {401, "Invalid consumer", "FatSecret request token error 401 Unauthorized: Invalid consumer"},
      {200, "oauth_token=t&confirmed=true", "FatSecret non ha restituito oauth_token_secret."},
      {200, "oauth_token_secret=s", "FatSecret non ha restituito oauth_token."},
  };
  for (const auto& c : cases) {
    fake.reply([&c](const FatSecretFake::Seen&, httplib::Response& res) {
      res.status = c.status;
      res.set_content(c.body, "text/plain");
    });
    Outcome o = commands::start_fatsecret_oauth("ck", "cs", service(fake));
    ASSERT_FALSE(o.is_ok());
    EXPECT_EQ(o.error(), c.error);
  }
  // A wrong secret gives a signature the service refuses.
  fake.reply([](const FatSecretFake::Seen&, httplib::Response& res) {
    // This answer would let the sign-in succeed, so the error below comes from the fake's
    // signature check, which goes before the handler.
    res.set_content("oauth_token=t&oauth_token_secret=s", "text/plain");
  });
  Outcome wrong = commands::start_fatsecret_oauth("ck", "other", service(fake));
  ASSERT_FALSE(wrong.is_ok());
  EXPECT_EQ(wrong.error(), "FatSecret request token error 401 Unauthorized: invalid signature");
}

TEST_F(FatSecretSignIn, FinishChecksArgumentsInOrder) {
  FatSecretFake fake("cs", "rts");
  struct Case {
    std::vector<std::string> args;  // key, secret, token, token secret, verifier
    const char* error;
  };
  // Rows with two faults show the order: the first lacks key and verifier and reports the key, the
  // third has a blank token secret and a blank verifier and reports the link.
  const Case cases[] = {
      {{" ", "cs", "rt", "rts", ""}, "Mancano consumer key o consumer secret di FatSecret."},
      {{"ck", "cs", "", "rts", "v"}, "Il collegamento FatSecret non è stato inizializzato correttamente."},
      {{"ck", "cs", "rt", "\t", ""}, "Il collegamento FatSecret non è stato inizializzato correttamente."},
      {{"ck", "cs", "rt", "rts", "  "}, "Inserisci il verifier code mostrato da FatSecret."},
  };
  for (const auto& c : cases) {
    Outcome o = commands::finish_fatsecret_oauth(c.args[0], c.args[1], c.args[2], c.args[3], c.args[4], service(fake));
    ASSERT_FALSE(o.is_ok());
    EXPECT_EQ(o.error(), c.error);
  }
  EXPECT_TRUE(fake.requests().empty());
}

TEST_F(FatSecretSignIn, FinishExchangesTheVerifier) {
  // The exchange is signed with the request token's secret too, so the fake is given "rts".
  FatSecretFake fake("cs", "rts");
  fake.reply([](const FatSecretFake::Seen&, httplib::Response& res) {
    res.set_content("oauth_token=at+1&oauth_token_secret=ats%2F2", "text/plain");
  });
  Outcome o = commands::finish_fatsecret_oauth(" ck", "cs ", " rt ", "rts", " 12 34 ", service(fake));
  ASSERT_TRUE(o.is_ok()) << o.error();
  EXPECT_EQ(fake.bad_signatures(), 0);
  EXPECT_EQ(o.value(), (Json{{"oauthToken", "at+1"}, {"oauthTokenSecret", "ats/2"}}));

  auto seen = fake.requests().at(0);
  EXPECT_EQ(seen.method, "GET");
  EXPECT_EQ(seen.params.find("oauth_token")->second, "rt");
  EXPECT_EQ(seen.params.find("oauth_verifier")->second, "12 34");
  // Query pairs in the service's order; the verifier's blank written as "+".
  std::vector<std::string> names;
  // The raw target is split by hand because the decoded parameters no longer show their order or
  // how a blank was written.
  std::string query = seen.target.substr(seen.target.find('?') + 1);
  for (std::size_t at = 0; at != std::string::npos;) {
    std::size_t amp = query.find('&', at);
    std::string piece = query.substr(at, amp == std::string::npos ? std::string::npos : amp - at);
    names.push_back(piece.substr(0, piece.find('=')));
    if (piece.starts_with("oauth_verifier=")) {
      EXPECT_EQ(piece, "oauth_verifier=12+34");
    }
    at = amp == std::string::npos ? amp : amp + 1;
  }
  // The signature comes last, after the values it is computed from, which are sorted by name.
  EXPECT_EQ(names,
            (std::vector<std::string>{"oauth_consumer_key", "oauth_nonce", "oauth_signature_method", "oauth_timestamp",
                                      "oauth_token", "oauth_verifier", "oauth_version", "oauth_signature"}));

  fake.reply([](const FatSecretFake::Seen&, httplib::Response& res) {
    res.status = 400;
    res.set_content("verifier expired", "text/plain");
  });
  Outcome expired = commands::finish_fatsecret_oauth("ck", "cs", "rt", "rts", "1", service(fake));
  ASSERT_FALSE(expired.is_ok());
  EXPECT_EQ(expired.error(), "FatSecret access token error 400 Bad Request: verifier expired");
}

}  // namespace
}  // namespace kelvara

/*
 * Recomputes the OAuth signature of each incoming request and records the request before answering
 * it. One handler serves GET and POST: it builds the signing key, compares signatures, then under
 * the mutex stores the request, counts a mismatch and copies the current reply. That reply runs
 * only for a valid signature. Tests change the reply and read the records from their own thread
 * while the server runs the handler on others, so once it has started the shared state is touched
 * under the lock.
 */
#include "fakes/fatsecret_fake.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>

namespace kelvara::testing {
namespace {

std::string rfc3986(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Unsigned bytes keep both hex indexes within 0 to 15: a space (0x20) becomes %20.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string expected_signature(const std::string& method, const std::string& url,
                               const std::multimap<std::string, std::string>& params, const std::string& key) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const auto& [name, value] : params)
    if (name != "oauth_signature") pairs.emplace_back(rfc3986(name), rfc3986(value));
  // OAuth orders the pairs by their encoded form, so encoding comes first; a repeated name is then
  // ordered by value.
  std::sort(pairs.begin(), pairs.end());
  std::string joined;
  for (const auto& [name, value] : pairs) joined += (joined.empty() ? "" : "&") + name + "=" + value;
  // The joined pairs are encoded a second time: = becomes %3D, and a %20 already inside becomes
  // %2520.
  std::string base = method + "&" + rfc3986(url) + "&" + rfc3986(joined);
  unsigned char digest[20];
  unsigned int length = 0;
  HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(base.data()),
       base.size(), digest, &length);
  // 20 digest bytes give 28 Base64 characters plus a terminating zero, which fits in 32.
  unsigned char encoded[32];
  EVP_EncodeBlock(encoded, digest, 20);
  return reinterpret_cast<char*>(encoded);
}

}  // namespace

FatSecretFake::FatSecretFake(std::string consumer_secret, std::string token_secret)
    : consumer_secret_(std::move(consumer_secret)), token_secret_(std::move(token_secret)) {
  reply_ = [](const Seen&, httplib::Response& res) { res.set_content("{}", "application/json"); };
  auto handler = [this](const httplib::Request& req, httplib::Response& res) {
    Seen seen{req.method, req.path, req.target, {req.params.begin(), req.params.end()}};
    // The request token is signed with the consumer secret alone, the others with a token secret.
    std::string key =
        rfc3986(consumer_secret_) + "&" + (req.path == "/oauth/request_token" ? "" : rfc3986(token_secret_));
    auto sent = seen.params.find("oauth_signature");
    bool valid = sent != seen.params.end() &&
                 sent->second == expected_signature(req.method, origin() + req.path, seen.params, key);
    Reply current;
    {
      std::lock_guard lock(mutex_);
      seen_.push_back(seen);
      if (!valid) ++bad_signatures_;
      // Copied so that the reply can run after the lock is released; a slow reply then does not
      // block requests() or reply().
      current = reply_;
    }
    if (!valid) {
      res.status = 401;
      res.set_content("invalid signature", "text/plain");
      return;
    }
    current(seen, res);
  };
  server_.server().Get("/.*", handler);
  server_.server().Post("/.*", handler);
  server_.start();
}

void FatSecretFake::reply(Reply reply) {
  std::lock_guard lock(mutex_);
  reply_ = std::move(reply);
}

std::vector<FatSecretFake::Seen> FatSecretFake::requests() {
  std::lock_guard lock(mutex_);
  return seen_;
}

int FatSecretFake::bad_signatures() {
  std::lock_guard lock(mutex_);
  return bad_signatures_;
}

}  // namespace kelvara::testing

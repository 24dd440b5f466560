/*
 * Builds the parts of an OAuth 1.0 request signed with HMAC-SHA1 and reads form-encoded answers.
 * base_params collects the parameters, signature turns them with the method, address and secrets
 * into Base64 text, and parse_form_pairs with find_pair_value takes an answer apart. base_params
 * draws a new nonce and time on each call, so the list that is signed must also be the one that is
 * sent.
 */
#include "commands/fatsecret/oauth1.h"

#include <algorithm>
#include <chrono>

#include "platform/ascii.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/random.h"

namespace kelvara::commands::oauth1 {
std::string percent_encode_unreserved(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // The unsigned type keeps c >> 4 within 0 to 15 for bytes above 127. A space becomes %20.
  for (unsigned char c : text) {
    if (ascii_alnum(static_cast<char>(c)) || c == '-' || c == '.' || c == '_' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out += {'%', kHex[c >> 4], kHex[c & 15]};
    }
  }
  return out;
}

std::string percent_decode_lossy(std::string_view text) { return http::percent_decode(text, false); }

std::string random_nonce() { return crypto::random_alphanumeric(32); }

Result<std::string> unix_timestamp_string() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  // Checked before the cast, which rounds toward zero and would turn half a second before 1970
  // into 0.
  if (since.count() < 0) return Result<std::string>::fail("The system clock is set before 1970-01-01");
  return Result<std::string>::ok(std::to_string(std::chrono::duration_cast<std::chrono::seconds>(since).count()));
}

Result<Params> base_params(const std::string& consumer_key, const Params& extra,
                           const std::optional<std::string>& token) {
  auto timestamp = unix_timestamp_string();
  if (!timestamp) return Result<Params>::fail(timestamp.error());
  Params params = {{"oauth_consumer_key", consumer_key},
                   {"oauth_nonce", random_nonce()},
                   {"oauth_signature_method", "HMAC-SHA1"},
                   {"oauth_timestamp", timestamp.value()},
                   {"oauth_version", "1.0"}};
  if (token) params.emplace_back("oauth_token", *token);
  params.insert(params.end(), extra.begin(), extra.end());
  return Result<Params>::ok(std::move(params));
}

std::string signature(std::string_view method, std::string_view url, const Params& params,
                      std::string_view consumer_secret, std::optional<std::string_view> token_secret) {
  Params encoded;
  encoded.reserve(params.size());
  for (const auto& [name, value] : params)
    encoded.emplace_back(percent_encode_unreserved(name), percent_encode_unreserved(value));
  // Sorting follows encoding because OAuth defines the order on the encoded bytes; equal names are
  // ordered by value.
  std::sort(encoded.begin(), encoded.end());

  std::string normalized;
  for (const auto& [name, value] : encoded) {
    if (!normalized.empty()) normalized += '&';
    normalized.append(name).append("=").append(value);
  }
  // The joined parameters are encoded a second time, so "a=1&b=2" enters the base text as
  // "a%3D1%26b%3D2".
  std::string base =
      ascii_upper(method) + "&" + percent_encode_unreserved(url) + "&" + percent_encode_unreserved(normalized);
  // The "&" stays even without a token secret, so the key then ends in it.
  std::string key = percent_encode_unreserved(consumer_secret) + "&" +
                    (token_secret ? percent_encode_unreserved(*token_secret) : std::string());
  return crypto::base64_encode(crypto::hmac_sha1(key, base));
}

// "a=1&&b" gives ("a", "1"), ("", "") and ("b", ""), and an empty body gives one empty pair. Only
// the first "=" of a piece splits it, so a value may contain more.
Params parse_form_pairs(std::string_view body) {
  Params pairs;
  for (std::size_t start = 0;;) {
    std::size_t amp = body.find('&', start);
    std::string_view piece = body.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
    std::size_t eq = piece.find('=');
    std::string_view name = piece.substr(0, eq);
    std::string_view value = eq == std::string_view::npos ? std::string_view() : piece.substr(eq + 1);
    pairs.emplace_back(percent_decode_lossy(name), percent_decode_lossy(value));
    if (amp == std::string_view::npos) break;
    start = amp + 1;
  }
  return pairs;
}

// The first match wins when a name repeats.
std::optional<std::string> find_pair_value(const Params& params, std::string_view name) {
  for (const auto& [n, v] : params)
    if (n == name) return v;
  return std::nullopt;
}

}  // namespace kelvara::commands::oauth1

/*
 * Runs the two token steps of an OAuth 1.0 sign-in with FatSecret. start_fatsecret_oauth() obtains
 * a request token and the address where the user approves it; finish_fatsecret_oauth() trades that
 * token, its secret and the code shown to the user for the access token. Nothing is kept between
 * the two calls, so the caller must hold on to the request token and its secret. Both steps sign
 * their parameters first and then share exchange_token() for sending and reading.
 */
#include "commands/fatsecret/fatsecret_commands.h"

#include "build_settings.h"
#include "commands/fatsecret/oauth1.h"
#include "platform/http/http_client.h"
#include "platform/http/status_text.h"
#include "platform/unicode_space.h"
#include "platform/utf8_lossy.h"

namespace kelvara::commands {
namespace {

// Sends a token request and reads the token pair of its form-encoded answer.
Outcome exchange_token(const http::Request& request, const char* what, const char* token_key, const char* secret_key) {
  auto response = http::perform(request);
  if (!response) return Outcome::error(response.error());
  // The body is decoded before the status is checked because the error text quotes it too.
  const std::string body = utf8_lossy(response->body);
  if (response->status < 200 || response->status > 299)
    return Outcome::error(std::string("FatSecret ") + what + " error " + http::status_line(response->status) + ": " +
                          body);
  // The answer is form-encoded, as in oauth_token=a&oauth_token_secret=b. Both values must be
  // present, since a token cannot be used for signing without its secret.
  auto pairs = oauth1::parse_form_pairs(body);
  auto token = oauth1::find_pair_value(pairs, "oauth_token");
  if (!token) return Outcome::error("FatSecret non ha restituito oauth_token.");
  auto secret = oauth1::find_pair_value(pairs, "oauth_token_secret");
  if (!secret) return Outcome::error("FatSecret non ha restituito oauth_token_secret.");
  // The caller picks the result's keys, so the same code yields requestToken in the first step and
  // oauthToken in the second.
  return Outcome::ok({{token_key, *token}, {secret_key, *secret}});
}

}  // namespace

FatSecretService default_fatsecret_service() {
  return {build::kFatSecretAuthBase, build::kFatSecretApiBase, std::chrono::seconds(30)};
}

Outcome start_fatsecret_oauth(const std::string& consumer_key_arg, const std::string& consumer_secret_arg,
                              const FatSecretService& service) {
  // Trimming comes before the check, so a value of spaces alone counts as empty. Spaces left
  // around a key would also become part of what is signed.
  const std::string consumer_key = trim_unicode_space(consumer_key_arg);
  const std::string consumer_secret = trim_unicode_space(consumer_secret_arg);
  if (consumer_key.empty() || consumer_secret.empty())
    return Outcome::error("Inserisci prima consumer key e consumer secret di FatSecret.");

  auto timestamp = oauth1::unix_timestamp_string();
  if (!timestamp) return Outcome::error(timestamp.error());
  const std::string url = service.auth_base + "/oauth/request_token";
  // "oob" asks for the out-of-band flow: with no callback address, the service shows the user a
  // code to type in.
  oauth1::Params params = {{"oauth_callback", "oob"},
                           {"oauth_consumer_key", consumer_key},
                           {"oauth_nonce", oauth1::random_nonce()},
                           {"oauth_signature_method", "HMAC-SHA1"},
                           {"oauth_timestamp", timestamp.value()},
                           {"oauth_version", "1.0"}};
  // The signature covers the parameters listed so far and is computed before it is appended, as it
  // cannot sign itself. There is no token yet, hence no token secret.
  params.emplace_back("oauth_signature", oauth1::signature("POST", url, params, consumer_secret, std::nullopt));

  http::Request request;
  request.method = "POST";
  request.url = url;
  // OAuth 1.0 signs body parameters only when they are sent with this content type, so the header
  // and the signature belong together.
  request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
  request.body = http::form_urlencode(params);
  request.timeout = service.timeout;
  Outcome pair = exchange_token(request, "request token", "requestToken", "requestTokenSecret");
  // An error is passed on unchanged. After this check both keys are known to exist, which the
  // const lookups below rely on.
  if (!pair.is_ok()) return pair;
  const Json& tokens = pair.value();
  const std::string token = tokens["requestToken"].get<std::string>();
  // The token is encoded, so no character of it can change the address.
  return Outcome::ok(
      {{"authorizeUrl", service.auth_base + "/oauth/authorize?" + http::form_urlencode({{"oauth_token", token}})},
       {"requestToken", token},
       {"requestTokenSecret", tokens["requestTokenSecret"]}});
}

Outcome finish_fatsecret_oauth(const std::string& consumer_key_arg, const std::string& consumer_secret_arg,
                               const std::string& request_token_arg, const std::string& request_token_secret_arg,
                               const std::string& verifier_arg, const FatSecretService& service) {
  const std::string consumer_key = trim_unicode_space(consumer_key_arg);
  const std::string consumer_secret = trim_unicode_space(consumer_secret_arg);
  const std::string request_token = trim_unicode_space(request_token_arg);
  const std::string request_token_secret = trim_unicode_space(request_token_secret_arg);
  // The verifier is the code the user got after approving the request token. Each group of inputs
  // has its own message, and all are checked before any request is made.
  const std::string verifier = trim_unicode_space(verifier_arg);
  if (consumer_key.empty() || consumer_secret.empty())
    return Outcome::error("Mancano consumer key o consumer secret di FatSecret.");
  if (request_token.empty() || request_token_secret.empty())
    return Outcome::error("Il collegamento FatSecret non è stato inizializzato correttamente.");
  if (verifier.empty()) return Outcome::error("Inserisci il verifier code mostrato da FatSecret.");

  auto timestamp = oauth1::unix_timestamp_string();
  if (!timestamp) return Outcome::error(timestamp.error());
  const std::string url = service.auth_base + "/oauth/access_token";
  // This step has its own nonce and timestamp, and adds the request token and the verifier to what
  // is signed.
  oauth1::Params params = {{"oauth_consumer_key", consumer_key},
                           {"oauth_nonce", oauth1::random_nonce()},
                           {"oauth_signature_method", "HMAC-SHA1"},
                           {"oauth_timestamp", timestamp.value()},
                           {"oauth_token", request_token},
                           {"oauth_verifier", verifier},
                           {"oauth_version", "1.0"}};
  // The request token's secret is now part of the signing key. It is not among the parameters, so
  // it is not sent.
  params.emplace_back("oauth_signature",
                      oauth1::signature("GET", url, params, consumer_secret, std::string_view(request_token_secret)));

  http::Request request;
  // The signature is made over the address without its query. The same parameters, with the
  // signature added, then form the query.
  request.url = url + "?" + http::form_urlencode(params);
  request.timeout = service.timeout;
  return exchange_token(request, "access token", "oauthToken", "oauthTokenSecret");
}

}  // namespace kelvara::commands

#include "commands/google_oauth/google_oauth_command.h"

#include <future>

#include "build_settings.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/random.h"
#include "platform/http/form_encoding.h"
#include "platform/http/http_client.h"
#include "platform/json_parse.h"
#include "platform/unicode_space.h"

namespace kelvara::commands {
namespace {

constexpr std::string_view kClientIdSuffix = ".apps.googleusercontent.com";

// Runs the wait on the blocking pool and waits for its result.
Result<std::string> wait_in_pool(TaskRuntime& tasks, LoopbackListener listener, const std::string& state,
                                 const RedirectWaitLimits& limits) {
  auto promise = std::make_shared<std::promise<Result<std::string>>>();
  auto future = promise->get_future();
  auto shared_listener = std::make_shared<LoopbackListener>(std::move(listener));
  tasks.spawn_blocking([promise, shared_listener, state, limits] {
    try {
      promise->set_value(wait_for_google_redirect(std::move(*shared_listener), state, limits));
    } catch (const std::exception& e) {
      promise->set_value(Result<std::string>::fail(e.what()));
    }
  });
  return future.get();
}

// Google's token answer: an object whose id_token, error and error_description are texts
// when present.
struct TokenAnswer {
  std::optional<std::string> id_token, error, error_description;
};

std::optional<TokenAnswer> read_token_answer(const std::string& body) {
  auto parsed = try_parse_json(body);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const Json& json = *parsed;
  TokenAnswer answer;
  for (auto [key, field] : {std::pair{"id_token", &answer.id_token},
                            {"error", &answer.error},
                            {"error_description", &answer.error_description}}) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) continue;
    if (!it->is_string()) return std::nullopt;
    *field = it->get<std::string>();
  }
  return answer;
}

}  // namespace

GoogleOAuthSettings default_google_oauth_settings() {
  return {build::kGoogleAuthUrl, build::kGoogleTokenUrl, {}, std::chrono::seconds(30)};
}

Outcome start_google_oauth(AppHandle& app, const Json& input) {
  return start_google_oauth(app.tasks, app.opener.get(), input, default_google_oauth_settings());
}

Outcome start_google_oauth(TaskRuntime& tasks, UrlOpener* opener, const Json& input,
                           const GoogleOAuthSettings& settings) {
  const std::string client_id = trim_unicode_space(input["clientId"].get<std::string>());
  if (!client_id.ends_with(kClientIdSuffix)) return Outcome::error("GOOGLE_CLIENT_NOT_CONFIGURED");

  auto listener = LoopbackListener::open();
  if (!listener) return Outcome::error(listener.error());
  const std::string redirect_uri =
      "http://127.0.0.1:" + std::to_string(listener->port()) + std::string(kGoogleCallbackPath);
  const std::string state = crypto::base64url_encode(crypto::random_bytes(32));
  const std::string verifier = crypto::base64url_encode(crypto::random_bytes(48));
  const std::string challenge = crypto::base64url_encode(crypto::sha256(verifier));

  const std::string& endpoint = settings.authorization_endpoint;
  const std::string consent = endpoint + (endpoint.find('?') == std::string::npos ? "?" : "&") +
                              http::form_urlencode({{"client_id", client_id},
                                                    {"redirect_uri", redirect_uri},
                                                    {"response_type", "code"},
                                                    {"scope", "openid email profile"},
                                                    {"state", state},
                                                    {"code_challenge", challenge},
                                                    {"code_challenge_method", "S256"},
                                                    {"prompt", "select_account"}});
  if (!opener) return Outcome::error("No browser opener is available");
  if (auto error = opener->open_url(consent)) return Outcome::error(*error);

  auto code = wait_in_pool(tasks, std::move(listener.value()), state, settings.wait);
  if (!code) return Outcome::error(code.error());

  http::FormPairs form = {{"client_id", client_id},
                          {"code", code.value()},
                          {"code_verifier", verifier},
                          {"grant_type", "authorization_code"},
                          {"redirect_uri", redirect_uri}};
  if (input["clientSecret"].is_string()) {
    std::string secret = trim_unicode_space(input["clientSecret"].get<std::string>());
    if (!secret.empty()) form.emplace_back("client_secret", secret);
  }
  http::Request request;
  request.method = "POST";
  request.url = settings.token_endpoint;
  request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
  request.body = http::form_urlencode(form);
  request.timeout = settings.token_timeout;
  auto response = http::perform(request);
  if (!response) return Outcome::error(response.error());

  auto answer = read_token_answer(response->body);
  if (!answer) return Outcome::error("Risposta token Google non valida.");
  if (response->status >= 200 && response->status <= 299) {
    if (answer->id_token && !trim_unicode_space(*answer->id_token).empty())
      return Outcome::ok({{"idToken", *answer->id_token}});
    return Outcome::error("Google non ha restituito un ID token.");
  }
  if (answer->error_description) return Outcome::error(*answer->error_description);
  if (answer->error) return Outcome::error(*answer->error);
  return Outcome::error("Google OAuth HTTP " + std::to_string(response->status));
}

}  // namespace kelvara::commands

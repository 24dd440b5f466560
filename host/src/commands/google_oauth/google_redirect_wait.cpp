#include "commands/google_oauth/google_redirect_wait.h"

#include <curl/curl.h>

#include <memory>
#include <thread>

#include "commands/google_oauth/redirect_page.h"
#include "platform/http/form_encoding.h"
#include "platform/utf8_lossy.h"

namespace kelvara::commands {
namespace {

using Wait = Result<std::string>;

struct Target {
  std::string path, query;
};

// Path and query of "http://127.0.0.1" followed by the request target, when that is an address.
std::optional<Target> parse_target(const std::string& target) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  std::string address = "http://127.0.0.1" + target;
  if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return std::nullopt;
  auto part = [&](CURLUPart which) -> std::string {
    char* out = nullptr;
    if (curl_url_get(url.get(), which, &out, 0) != CURLUE_OK || !out) return {};
    std::string value(out);
    curl_free(out);
    return value;
  };
  return Target{part(CURLUPART_PATH), part(CURLUPART_QUERY)};
}

// The request target: the second word of the first line.
std::optional<std::string> request_target(const std::string& request) {
  std::string line = request.substr(0, request.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::size_t at = 0;
  auto word = [&]() -> std::optional<std::string> {
    at = line.find_first_not_of(" \t\r\f\v", at);
    if (at == std::string::npos) return std::nullopt;
    std::size_t end = line.find_first_of(" \t\r\f\v", at);
    std::string w = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? line.size() : end;
    return w;
  };
  if (!word()) return std::nullopt;
  return word();
}

const std::string* first_value(const http::FormPairs& pairs, std::string_view name) {
  for (const auto& [key, value] : pairs)
    if (key == name) return &value;
  return nullptr;
}

}  // namespace

Wait wait_for_google_redirect(LoopbackListener listener, const std::string& expected_state,
                              const RedirectWaitLimits& limits) {
  if (auto error = listener.set_non_blocking()) return Wait::fail(*error);
  const auto deadline = std::chrono::steady_clock::now() + limits.deadline;

  while (std::chrono::steady_clock::now() < deadline) {
    auto accepted = listener.accept();
    if (!accepted) return Wait::fail(accepted.error());
    auto& pending = accepted.value();
    if (!pending) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      continue;
    }
    Connection connection = std::move(*pending);
    auto bytes = connection.read_once(8192, limits.read);
    if (!bytes) return Wait::fail(bytes.error());

    auto target = request_target(utf8_lossy(bytes.value()));
    if (!target) return Wait::fail("Risposta Google non valida.");
    auto parsed = parse_target(*target);
    if (!parsed) return Wait::fail("Callback Google non valido.");
    if (parsed->path != kGoogleCallbackPath) {
      connection.write_all(redirect_answer("404 Not Found", "Pagina non trovata."));
      continue;
    }

    auto pairs = http::form_decode(parsed->query);
    const std::string* state = first_value(pairs, "state");
    if (!state || *state != expected_state) {
      connection.write_all(redirect_answer(
          "400 Bad Request", "La richiesta non corrisponde alla sessione aperta. Torna in Kelvara e riprova."));
      return Wait::fail("GOOGLE_INVALID_STATE");
    }
    if (first_value(pairs, "error")) {
      connection.write_all(
          redirect_answer("200 OK", "Accesso annullato. Puoi chiudere questa finestra e tornare in Kelvara."));
      return Wait::fail("GOOGLE_AUTH_CANCELLED");
    }
    if (const std::string* code = first_value(pairs, "code")) {
      connection.write_all(
          redirect_answer("200 OK", "Accesso completato. Puoi chiudere questa finestra e tornare in Kelvara."));
      return Wait::ok(*code);
    }
    return Wait::fail("Google non ha restituito il codice di accesso.");
  }
  return Wait::fail("GOOGLE_AUTH_TIMEOUT");
}

}  // namespace kelvara::commands

/*
 * Sends the page's AI requests over HTTP in two ways. The streaming call posts a message and
 * passes each body chunk through a parser, whose events go through a coalescer to the event hub;
 * its Outcome carries only success or an error. The plain call forwards a chosen endpoint, method
 * and body, and hands back status and text. Both have a short form that supplies the compiled-in
 * base URL.
 */
#include "commands/ai/ai_commands.h"

#include "build_settings.h"
#include "commands/ai/ai_stream_parser.h"
#include "commands/ai/token_coalescer.h"
#include "platform/ascii.h"
#include "platform/http/http_client.h"
#include "platform/json_parse.h"
#include "platform/utf8_lossy.h"

namespace kelvara::commands {
namespace {

// Every key read here must be present in the input, null when unset, because operator[] on a const
// Json does not insert a missing one.
Json message_body(const Json& input) {
  Json history = Json::array();
  // History arrives as JSON text; when it is not a string or does not parse, the empty array
  // stays.
  if (input["history"].is_string()) {
    if (auto parsed = try_parse_json(input["history"].get_ref<const std::string&>())) history = std::move(*parsed);
  }
  Json body = {{"message", input["message"]},
               {"history", std::move(history)},
               {"context", input["context"]},
               {"contextType", input["contextType"].is_string() ? input["contextType"] : Json("board")}};
  // Optional fields are left out of the body altogether instead of being sent as null.
  if (input["outputFormat"].is_string()) body["outputFormat"] = input["outputFormat"];
  if (input["locale"].is_string()) body["locale"] = input["locale"];
  if (input["attachments"].is_array()) {
    Json attachments = Json::array();
    for (const auto& a : input["attachments"])
      attachments.push_back({{"name", a["name"]}, {"mimeType", a["mimeType"]}, {"dataBase64", a["dataBase64"]}});
    body["attachments"] = std::move(attachments);
  }
  return body;
}

// Whether the path of `endpoint` (before any query or fragment) holds a "." or ".." segment,
// written plainly or with "%2e".
bool has_dot_segment(std::string_view endpoint) {
  endpoint = endpoint.substr(0, endpoint.find_first_of("?#"));
  std::size_t start = 0;
  while (start <= endpoint.size()) {
    // With no further separator find_first_of gives npos, which min turns into the text's length,
    // so the last segment is checked too.
    const std::size_t end = std::min(endpoint.find_first_of("/\\", start), endpoint.size());
    std::string_view segment = endpoint.substr(start, end - start);
    std::size_t dots = 0;
    // An empty segment, as before a leading slash, does not count as dots.
    bool only_dots = !segment.empty();
    for (std::size_t i = 0; i < segment.size() && only_dots;) {
      if (segment[i] == '.') {
        ++i;
      } else if (segment.substr(i, 3) == "%2e" || segment.substr(i, 3) == "%2E") {
        i += 3;
      } else {
        only_dots = false;
        continue;
      }
      ++dots;
    }
    // In "/a/%2E./b" the third segment counts two dots and matches; "..." counts three and passes,
    // and "a.." stops at the letter.
    if (only_dots && dots <= 2) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

Outcome stream_kelvara_ai_message(AppHandle& app, const Json& input) {
  return stream_kelvara_ai_message(app.events, input, build::kAiApiBaseUrl);
}

Outcome stream_kelvara_ai_message(EventHub& events, const Json& input, const std::string& base_url,
                                  std::chrono::milliseconds timeout, std::chrono::milliseconds idle_limit) {
  // Tokens reach the page at most once a frame, so a fast stream does not queue one script
  // run per piece.
  TokenCoalescer tokens([&events](const std::string& name, const Json& payload) { events.emit(name, payload); });
  // The parser's callback refers to the coalescer, which is declared first so that it is destroyed
  // last.
  AiStreamParser parser([&tokens](const std::string& name, const Json& payload) { tokens.emit(name, payload); });
  bool overflow = false;

  http::Request request;
  request.method = "POST";
  request.url = base_url + "/message";
  request.headers = {{"Authorization", "Bearer " + input["accessToken"].get<std::string>()},
                     {"Content-Type", "application/json"},
                     {"Accept", "text/event-stream"}};
  // Invalid UTF-8 is written as the replacement character; the default handler would throw here.
  request.body = message_body(input).dump(-1, ' ', false, Json::error_handler_t::replace);
  request.timeout = timeout;
  request.idle_timeout = idle_limit;
  request.on_body = [&](std::string_view chunk) {
    // Returning false tells the client to stop once the parser refuses a chunk; the flag remembers
    // why.
    overflow = !parser.feed(chunk);
    return !overflow;
  };

  request.keep_answer_on_body_error = true;

  auto response = http::perform(request);
  // Flushed before any return, so that tokens still held back go out ahead of the Outcome, on
  // failures too.
  tokens.flush();
  if (!response) {
    if (overflow) return Outcome::error("AI answer stream sent over 1 MiB without a block separator");
    return Outcome::error(response.error());
  }
  const bool success = response->status >= 200 && response->status <= 299;
  // A stream that broke off is an error even with a 2xx status, since the answer may be
  // incomplete.
  if (success && !response->body_error.empty()) return Outcome::error(response->body_error);
  // For example, a 429 whose body failed gives "HTTP_429: " with nothing after it.
  if (!success)  // an error body that cannot be read counts as empty
    return Outcome::error("HTTP_" + std::to_string(response->status) + ": " +
                          (response->body_error.empty() ? utf8_lossy(response->body) : std::string()));
  return Outcome::ok(nullptr);
}

Outcome call_kelvara_ai(const Json& input) { return call_kelvara_ai(input, build::kAiApiBaseUrl); }

Outcome call_kelvara_ai(const Json& input, const std::string& base_url, std::chrono::milliseconds timeout) {
  const auto& endpoint = input["endpoint"].get_ref<const std::string&>();
  // Checked before the endpoint is joined to the base URL, where dot segments could climb out of
  // the base path.
  if (has_dot_segment(endpoint)) return Outcome::error("The AI endpoint may not hold \".\" or \"..\" path segments");
  std::string method = ascii_upper(input["method"].get<std::string>());
  http::Request request;
  // "get" becomes GET; any method other than GET or DELETE, such as "put", is sent as POST.
  request.method = (method == "GET" || method == "DELETE") ? method : "POST";
  request.url = base_url + endpoint;
  request.headers = {{"Authorization", "Bearer " + input["accessToken"].get<std::string>()},
                     {"Content-Type", "application/json"}};
  if (input["body"].is_string()) request.body = input["body"].get<std::string>();
  request.timeout = timeout;
  request.keep_answer_on_body_error = true;

  auto response = http::perform(request);
  if (!response) return Outcome::error(response.error());
  // A body that cannot be read counts as empty.
  std::string body = response->body_error.empty() ? utf8_lossy(response->body) : std::string();
  // Unlike the streaming call, a 404 is still an ok Outcome here, so the caller must look at the
  // status.
  return Outcome::ok({{"status", response->status}, {"body", std::move(body)}});
}

}  // namespace kelvara::commands

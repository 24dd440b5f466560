/*
 * Builds one HTTP request from the input record, performs it and answers with the status and body.
 * The address is put together first, then the method, headers and body, and nothing is sent until
 * the request is complete. An error outcome means that no response came back; a 404 or a 500 is an
 * ordinary answer for the caller to judge.
 */
#include "commands/sync_request/sync_request_command.h"

#include "platform/ascii.h"
#include "platform/http/http_client.h"
#include "platform/utf8_lossy.h"

namespace kelvara::commands {
namespace {

// Query text is passed through as callers give it, except the characters that would end
// the pair or the query, or that are not allowed in an address: those are %-encoded.
std::string query_text(const std::string& text) {
  // Bytes are read as unsigned so that the shift below yields an index from 0 to 15 for non-ASCII
  // text too. A space (0x20) becomes %20, and '&' becomes %26. A '%' is encoded as well, so "%20"
  // goes out as "%2520".
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    bool keep = ascii_alnum(static_cast<char>(c)) ||
                std::string_view("-._~:@/?!$'()*,;").find(static_cast<char>(c)) != std::string_view::npos;
    if (keep) {
      out.push_back(static_cast<char>(c));
    } else {
      out += {'%', kHex[c >> 4], kHex[c & 15]};
    }
  }
  return out;
}

}  // namespace

Outcome post_sync_request(const Json& input, std::chrono::milliseconds timeout) {
  http::Request request;
  request.timeout = timeout;

  // Trailing slashes are dropped and the endpoint is appended unchanged, so "host/api//" with
  // "/sync" gives "host/api/sync"; the endpoint has to bring its own leading slash.
  std::string base = input["apiBaseUrl"].get<std::string>();
  while (!base.empty() && base.back() == '/') base.pop_back();
  request.url = base + input["endpoint"].get<std::string>();
  const Json& query = input["queryParams"];
  if (query.is_array() && !query.empty()) {
    std::string joined;
    for (const auto& pair : query) {
      // Even an empty pair adds "=", so `joined` is empty only before the first pair. The pairs
      // (a, "1 2") and (b, "") give "a=1%202&b=".
      if (!joined.empty()) joined += '&';
      joined += query_text(pair[0].get<std::string>()) + "=" + query_text(pair[1].get<std::string>());
    }
    request.url += "?" + joined;
  }

  std::string method = ascii_upper(input["method"].get<std::string>());
  // Case does not matter, and a method outside this list is sent as POST.
  request.method = (method == "GET" || method == "PUT" || method == "PATCH" || method == "DELETE") ? method : "POST";

  request.headers.push_back({"Content-Type", "application/json"});
  if (input["headers"].is_array())
    for (const auto& pair : input["headers"]) request.headers.push_back({pair[0], pair[1]});
  if (input["accessToken"].is_string() && !input["accessToken"].get<std::string>().empty())
    request.headers.push_back({"Authorization", "Bearer " + input["accessToken"].get<std::string>()});
  if (input["body"].is_string()) request.body = input["body"].get<std::string>();

  auto response = http::perform(request);
  if (!response) return Outcome::error(response.error());
  return Outcome::ok({{"status", response->status}, {"body", utf8_lossy(response->body)}});
}

}  // namespace kelvara::commands

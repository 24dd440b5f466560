#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace kelvara::http {

struct Header {
  std::string name;
  std::string value;
};

struct Response;

// One exchange with a web service. TLS peers are always verified. Only https addresses are
// allowed, and plain http to a loopback address (127.0.0.1, ::1, localhost).
struct Request {
  std::string method = "GET";  // GET, POST, PUT, PATCH or DELETE (upper case)
  std::string url;
  std::vector<Header> headers;  // sent in order; names must be tokens, values free of CR, LF and NUL
  std::optional<std::string> body;
  // Limit for the whole exchange: connecting, redirects, sending and the complete answer body.
  std::chrono::milliseconds timeout{std::chrono::seconds(30)};
  // When set, the exchange also ends once nothing has been sent or received for this long
  // (checked about once a second).
  std::optional<std::chrono::milliseconds> idle_timeout;
  // When set, the body of a final answer with a 2xx status is handed over chunk by chunk
  // instead of being collected; returning false stops the transfer with an error. The body
  // of any other answer is collected in Response::body.
  std::function<bool(std::string_view)> on_body;
  // With on_body: called once with the status and headers of that answer, before its first
  // chunk is handed over (not at all when the body is empty).
  std::function<void(const Response& head)> on_head;
  // Certificates trusted in addition to the system's (empty: the build's setting, if any).
  std::string extra_ca_file;
  // When the final answer's head has arrived but its body fails (cut off, time limit), answer
  // with that status, the body received so far and the failure in Response::body_error.
  // Off by default: the failure is then the result.
  bool keep_answer_on_body_error = false;
};

struct Response {
  int status = 0;
  std::vector<Header> headers;  // of the final answer, in arrival order
  std::string body;             // raw bytes
  std::string body_error;       // see Request::keep_answer_on_body_error

  // The first header of that name (compared without regard to ASCII case).
  const std::string* header(std::string_view name) const;
};

// Performs the exchange. Redirects (301, 302, 303, 307, 308) are followed up to 10 times,
// never from https to plain http; one that leaves the origin carries only the headers
// Accept, Accept-Language, Content-Type and User-Agent, so no credential travels to another
// host. Errors are short texts that never include header values, the query string or the
// address's user information.
Result<Response> perform(const Request& request);

// Whether `url` may be requested under the policy above.
bool allowed_url(std::string_view url);

}  // namespace kelvara::http

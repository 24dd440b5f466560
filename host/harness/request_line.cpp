/*
 * Turns one line of text into either a Request or the error text to answer, measuring nesting
 * depth before parsing and field types before anything is moved out.
 */
#include "harness/request_line.h"

#include "platform/json_parse.h"

namespace kelvara::harness {

std::variant<Request, std::string> read_request_line(std::string_view line) {
  if (json_too_deep(line)) return "harness: request nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
  auto parsed = try_parse_json(line);
  // A missing cmd reads as null and is refused; a missing window passes.
  if (!parsed || !parsed->is_object() || !parsed->contains("id") || !parsed->value("cmd", Json()).is_string() ||
      !parsed->value("window", Json("main")).is_string())
    return std::string("harness: malformed request line");
  Json& request = *parsed;
  Json args = request.contains("args") ? std::move(request["args"]) : Json::object();
  return Request{std::move(request["id"]), request["cmd"].get<std::string>(), std::move(args),
                 request.value("window", std::string("main"))};
}

}  // namespace kelvara::harness

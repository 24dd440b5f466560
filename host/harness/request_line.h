#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/json.h"

namespace kelvara::harness {

// One request line: {"id":…,"cmd":"name","args":…,"window":"label"}. The id may be any
// value; args default to {} and the window to "main".
struct Request {
  Json id;
  std::string cmd;
  Json args;
  std::string window;
};

// The request of `line`, or the error text to answer (with a null id).
std::variant<Request, std::string> read_request_line(std::string_view line);

}  // namespace kelvara::harness

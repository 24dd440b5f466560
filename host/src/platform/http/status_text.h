#pragma once

#include <string>

namespace kelvara::http {

// The standard reason phrase of an HTTP status ("Unauthorized" for 401), or
// "<unknown status code>" when the code has none.
std::string reason_phrase(int status);

// The status with its reason phrase, for example "401 Unauthorized".
std::string status_line(int status);

}  // namespace kelvara::http

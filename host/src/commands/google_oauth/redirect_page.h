#pragma once

#include <string>

namespace kelvara::commands {

// The whole HTTP answer that the sign-in listener writes: status line, headers and a
// small page in Italian showing `message`.
std::string redirect_answer(const std::string& status_text, const std::string& message);

}  // namespace kelvara::commands

#pragma once

#include <string>
#include <string_view>

namespace kelvara {

// `text` (UTF-8) without the Unicode White_Space characters at both ends.
std::string trim_unicode_space(std::string_view text);

}  // namespace kelvara

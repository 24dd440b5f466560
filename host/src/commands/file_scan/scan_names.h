#pragma once

#include <string>
#include <string_view>

namespace kelvara::commands {

// An entry name as the scan uses it: the bytes read as UTF-8 (each ill-formed sequence as
// U+FFFD), in Unicode Normalization Form C.
std::string scan_entry_name(std::string_view bytes);

// Names the scan passes over on both sides: every name beginning with "." and a fixed list of
// system and NAS folders (compared byte for byte).
bool is_skipped_entry_name(std::string_view name);

// Full Unicode lower-casing (not locale dependent), for ordering names.
std::string lower_case_name(std::string_view name);

}  // namespace kelvara::commands

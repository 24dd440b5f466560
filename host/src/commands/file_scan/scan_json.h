#pragma once

#include <string>

#include "commands/file_scan/scan_result.h"
#include "platform/json.h"

namespace kelvara::commands {

// The stored form: compact JSON, keys in the records' declared order, optional values as null
// except a status's size/modified and empty children, which are left out. The text's buffer
// has `room` bytes to spare beyond it (for a transport's wrapping without a copy).
std::string scan_result_json(const FileScanResult& result, std::size_t room = 0);

// The page's form: the same record with `root` in a compact tree (see write_compact_node),
// from which every field of the stored form follows.
std::string scan_result_compact_json(const FileScanResult& result, std::size_t room = 0);

// The same content as a JSON value (the command's answer).
Json scan_result_value(const FileScanResult& result);

}  // namespace kelvara::commands

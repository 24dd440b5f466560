#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/json.h"

namespace kelvara::commands {

// "file-scans" under the data folder, created (mode 0700) when missing; or the error text.
std::variant<std::filesystem::path, std::string> file_scans_dir(const std::filesystem::path& data_dir);

// The stored result's file name: the folder id itself and ".json". Only an id of 1 to 200
// ASCII letters, digits, "-" and "_" can name a file as itself; any other is refused with
// an error that begins "invalid folder id" (scan, load and delete all treat ids this way).
std::variant<std::string, std::string> scan_file_name(std::string_view folder_id);

// The folder id a stored result's file name gives ("<id>.json" with an id that
// scan_file_name accepts), or nothing for any other name.
std::optional<std::string_view> stored_folder_id(std::string_view file_name);

// A stored result's content as the store answers it: its text (without a byte-order mark),
// or nothing when the text is not one JSON value (or nests too deeply) or holds the result of
// another folder id. The text is checked, not parsed into a value.
std::optional<std::string_view> stored_scan_result_text(std::string_view folder_id, std::string_view content);

// A load's answer as JSON text, its buffer keeping `room` bytes to spare.
struct StoredScansText {
  std::string json;
};

// Replaces the stored result of `folder_id` with `json`: written to a temporary file in the
// same folder (locked while it is written), flushed to disk and renamed over the old one, so
// a crash leaves either the old or the new result. Failures are ignored: the scan's answer
// does not depend on them.
void save_scan_result(const std::filesystem::path& data_dir, std::string_view folder_id, const std::string& json);

// The array of every readable, well-formed "<folder id>.json" file of the store, in listing
// order, but those holding the result of another folder id; or the error text.
std::variant<StoredScansText, std::string> load_scan_results(const std::filesystem::path& data_dir,
                                                             std::size_t room = 0);

// A stored result file's identity on disk ("<inode>-<size>-<modification ns>"); every save
// replaces the file by a rename, so the stamp changes with every stored result.
std::string stored_file_stamp(ino_t inode, off_t size, const timespec& modified);

// {"stamps": {folder id: stamp} of every readable, well-formed stored result, "results": the
// values of those whose stamp differs from `known[folder id]`}; or the error text. A file
// whose stamp is the known one is not read.
std::variant<StoredScansText, std::string> load_changed_scan_results(const std::filesystem::path& data_dir,
                                                                     const Json& known, std::size_t room = 0);

// Removes the stored result of `folder_id` (absent is fine); or the error text.
std::variant<std::monostate, std::string> delete_scan_result(const std::filesystem::path& data_dir,
                                                             std::string_view folder_id);

}  // namespace kelvara::commands

// Folder ids of stored scan results: an id is stored under a file name of its own inside the
// store's folder, and the store reads that name back as the same id; any other name is no id.
#include <filesystem>

#include "commands/file_scan/scan_store.h"
#include "fuzz_check.h"

using namespace kelvara;
using namespace kelvara::commands;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::bytes(data, size);
  const std::filesystem::path store = "/data/file-scans";

  auto name = scan_file_name(input);
  if (const auto* error = std::get_if<1>(&name)) {
    FUZZ_CHECK(error->starts_with("invalid folder id"));
  } else {
    const std::string& file = std::get<0>(name);
    FUZZ_CHECK(file == std::string(input) + ".json");
    const auto path = (store / file).lexically_normal();
    FUZZ_CHECK(path.parent_path() == store && path.filename() == file);
    FUZZ_CHECK(stored_folder_id(file) == input);
  }

  // A file name the store lists names the id that would be stored under it, or none.
  if (auto id = stored_folder_id(input)) {
    auto again = scan_file_name(*id);
    FUZZ_CHECK(again.index() == 0 && std::get<0>(again) == input);
  }
  return 0;
}

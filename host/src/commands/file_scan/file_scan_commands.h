#pragma once

#include <string>

#include "shell/app_handle.h"
#include "shell/outcome.h"

namespace kelvara::commands {

// Without `known`: the array of every stored result. With `known` (an object of folder id ->
// stamp from an earlier answer): {"stamps": {folder id: stamp} of every stored result,
// "results": [the results whose stamp is not the known one]}, so that a caller reads again
// only what changed on disk.
Outcome load_file_scans(AppHandle& app, const Json& known = nullptr);
Outcome cancel_file_scan();
Outcome delete_file_scan(AppHandle& app, const std::string& folder_id);
// `destinations`: records of ScanDestinationInput. Runs on the calling (worker) thread. The
// result is stored in full; with `compact` the answer is its compact form (scan_json.h).
Outcome scan_backup_folder(AppHandle& app, const std::string& folder_id, const std::string& source_path,
                           const Json& destinations, bool compact = false);

}  // namespace kelvara::commands

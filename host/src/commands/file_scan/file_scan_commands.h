#pragma once

#include <string>

#include "shell/app_handle.h"
#include "shell/outcome.h"

namespace kelvara::commands {

Outcome load_file_scans(AppHandle& app);
Outcome cancel_file_scan();
Outcome delete_file_scan(AppHandle& app, const std::string& folder_id);
// `destinations`: records of ScanDestinationInput. Runs on the calling (worker) thread.
Outcome scan_backup_folder(AppHandle& app, const std::string& folder_id, const std::string& source_path,
                           const Json& destinations);

}  // namespace kelvara::commands

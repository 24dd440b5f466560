#include "commands/file_scan/file_scan_commands.h"

#include "commands/unavailable.h"

namespace kelvara::commands {

Outcome load_file_scans(AppHandle&) { return unavailable("load_file_scans"); }
Outcome cancel_file_scan() { return unavailable("cancel_file_scan"); }
Outcome delete_file_scan(AppHandle&, const std::string&) { return unavailable("delete_file_scan"); }
Outcome scan_backup_folder(AppHandle&, const std::string&, const std::string&, const Json&) {
  return unavailable("scan_backup_folder");
}

}  // namespace kelvara::commands

/*
 * Answers the commands that load, cancel, delete and run folder scans, turning results and
 * failures into an Outcome. Scanning and cancelling meet in one shared flag: scan_backup_folder
 * clears it and passes its address to the walks, and cancel_file_scan sets it. Saving comes before
 * the answer is returned, and a cancelled scan skips it.
 */
#include "commands/file_scan/file_scan_commands.h"

#include <thread>

#include "commands/file_scan/backup_scan.h"
#include "commands/file_scan/home_prefix.h"
#include "commands/file_scan/scan_cancel.h"
#include "commands/file_scan/scan_json.h"
#include "commands/file_scan/scan_store.h"

namespace kelvara::commands {

Outcome load_file_scans(AppHandle& app, const Json& known) {
  auto results = known.is_null() ? load_scan_results(app.paths.data_dir, Outcome::kTextRoom)
                                 : load_changed_scan_results(app.paths.data_dir, known, Outcome::kTextRoom);
  if (auto* error = std::get_if<std::string>(&results)) return Outcome::error(*error);
  return Outcome::ok_json_text(std::move(std::get<StoredScansText>(results).json));
}

Outcome cancel_file_scan() {
  // This only raises the flag and does not wait for the scan to stop. Relaxed order is enough
  // because no other data is handed over through the flag.
  scan_cancel_flag().store(true, std::memory_order_relaxed);
  return Outcome::ok();
}

Outcome delete_file_scan(AppHandle& app, const std::string& folder_id) {
  auto deleted = delete_scan_result(app.paths.data_dir, folder_id);
  if (auto* error = std::get_if<std::string>(&deleted)) return Outcome::error(*error);
  return Outcome::ok();
}

Outcome scan_backup_folder(AppHandle& app, const std::string& folder_id, const std::string& source_path,
                           const Json& destinations, bool compact) {
  // An id whose result could not be stored as its own is refused before anything is walked.
  if (auto name = scan_file_name(folder_id); name.index() == 1) return Outcome::error(std::get<1>(name));
  // Clears a request left from an earlier scan, which this one would otherwise see.
  scan_cancel_flag().store(false, std::memory_order_relaxed);
  std::vector<ScanDestinationInput> inputs;
  for (const auto& d : destinations) inputs.push_back({d.at("backupId"), d.at("path")});

  ScanHooks hooks;
  hooks.cancel = &scan_cancel_flag();
  hooks.home = home_from_environment();
  hooks.progress = [&app, &folder_id](const char* phase, std::uint64_t files) {
    app.events.emit("file-scan-progress", {{"folderId", folder_id}, {"phase", phase}, {"files", files}});
  };
  FileScanResult result;
  try {
    result = run_backup_scan(folder_id, source_path, inputs, hooks);
  } catch (const std::exception& e) {
    return Outcome::error(std::string("the scan ended abnormally: ") + e.what());
  }

  // A cancel in any walk discards the whole scan, so no partial result is saved.
  bool cancelled = result.source_error == "cancelled";
  for (const auto& d : result.destinations) cancelled = cancelled || d.error == "cancelled";
  if (cancelled) return Outcome::error("cancelled");

  // The result is stored before the answer leaves.
  if (!compact) {
    std::string answer = scan_result_json(result, Outcome::kTextRoom);
    save_scan_result(app.paths.data_dir, folder_id, answer);
    return Outcome::ok_json_text(std::move(answer));
  }
  std::string answer;
  {
    // The full form is saved while this thread builds the compact one; both only read result. The
    // jthread joins at the end of the block, so the save has ended before the answer leaves.
    std::jthread store([&] {
      // An exception that left the thread's function would end the whole program.
      try {
        save_scan_result(app.paths.data_dir, folder_id, scan_result_json(result));
      } catch (const std::exception&) {  // out of memory: not stored, still answered
      }
    });
    answer = scan_result_compact_json(result, Outcome::kTextRoom);
  }
  return Outcome::ok_json_text(std::move(answer));
}

}  // namespace kelvara::commands

#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/file_scan/folder_walk.h"
#include "commands/file_scan/scan_result.h"

namespace kelvara::commands {

struct ScanHooks {
  const std::atomic<bool>* cancel = nullptr;
  // Progress of the walk under way: phase "source" or "backup", files counted in that walk.
  std::function<void(const char* phase, std::uint64_t files)> progress;
  std::optional<std::string> home;  // replaces a leading "~" of the paths
  unsigned threads = 0;             // see WalkOptions
};

// The whole scan: walks the source, then each destination in order, and builds the compared
// tree. Walk failures (a cancel included) become fields of the result; it never fails itself.
FileScanResult run_backup_scan(const std::string& folder_id, const std::string& source_path,
                               const std::vector<ScanDestinationInput>& destinations, const ScanHooks& hooks);

// The compared tree of a source walk and the destination walks (nullopt: not walked).
ScanTreeNode build_scan_tree(FolderWalk& source, const std::vector<std::optional<FolderWalk>>& destinations);

// Order of children: folders first, then by full lower-cased name as UTF-8 bytes (shorter
// first on a common prefix); equal lower-cased names by their own bytes.
bool compare_scan_entries(const ScanTreeNode& a, const ScanTreeNode& b);

}  // namespace kelvara::commands

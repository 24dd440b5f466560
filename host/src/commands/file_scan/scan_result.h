/*
 * Plain records for one folder scan: a result holds a summary for each destination and, when there
 * is one, the root of a tree whose nodes own their children and carry their statuses.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvara::commands {

// One tree node compared with one destination.
struct ScanDestinationStatus {
  std::uint64_t present = 0;
  std::uint64_t missing = 0;
  std::uint64_t outdated = 0;
  // For a folder this includes its children's counts; the compact writer subtracts them to get the
  // folder's own.
  std::uint64_t extra = 0;
  std::optional<std::uint64_t> size;     // file nodes present in the destination
  std::optional<std::int64_t> modified;  // likewise
};

struct ScanTreeNode {
  std::string name;
  std::string path;
  bool is_dir = false;
  std::uint64_t size = 0;
  std::optional<std::int64_t> modified;
  std::uint64_t file_count = 0;
  // One per destination, in the same order in every node: the compact writer pairs a child's with
  // its parent's by index.
  std::vector<ScanDestinationStatus> dest;
  std::vector<ScanTreeNode> children;
};

struct ScanDestinationSummary {
  std::string backup_id;
  std::string path;
  bool reachable = false;
  std::optional<std::string> error;
  std::uint64_t file_count = 0;
  std::optional<std::int64_t> latest_modified;
};

struct FileScanResult {
  std::string folder_id;
  std::string source_path;
  std::int64_t scanned_at = 0;
  std::uint64_t duration_ms = 0;
  bool source_reachable = false;
  std::optional<std::string> source_error;
  std::uint64_t skipped = 0;
  std::vector<ScanDestinationSummary> destinations;
  std::optional<ScanTreeNode> root;
};

struct ScanDestinationInput {
  std::string backup_id;
  std::string path;
};

}  // namespace kelvara::commands

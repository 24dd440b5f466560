/*
 * Compares a source folder with its backup copies and returns the differences as a tree with
 * counts. run_backup_scan walks the source, then the destinations, and hands the walks to
 * build_scan_tree. That function makes a node for each source folder, hangs the files on them,
 * counts files found only in a copy, and folds the folders from the deepest up, so the totals
 * reach the root. Position i means the same destination in destinations, in walks and in each
 * node's dest.
 */
#include "commands/file_scan/backup_scan.h"

#include <algorithm>
#include <chrono>
#include <numeric>

#include "commands/file_scan/home_prefix.h"
#include "commands/file_scan/scan_names.h"
#include "platform/unicode_space.h"

namespace kelvara::commands {
namespace {

// Copies within this much of the source's time count as up to date (file systems with a
// coarse clock).
constexpr std::int64_t kModifiedToleranceMs = 2000;

// "a/b" gives "a", and "a" gives the empty path, which stands for the root. The view points into
// path.
std::string_view parent_of(std::string_view path) {
  auto slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

std::string_view name_of(std::string_view path) {
  auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The root has depth 0, "a" 1 and "a/b" 2.
std::size_t depth_of(std::string_view path) {
  return path.empty() ? 0 : 1 + static_cast<std::size_t>(std::count(path.begin(), path.end(), '/'));
}

ScanDestinationStatus compare_file(const std::string& path, const FileMeta& source,
                                   const std::optional<FolderWalk>& destination) {
  ScanDestinationStatus status;
  // A destination that was not walked is marked neither present nor missing.
  if (!destination) return status;
  auto copy = destination->files.find(path);
  if (copy == destination->files.end()) {
    status.missing = 1;
    return status;
  }
  status.present = 1;
  status.size = copy->second.size;
  status.modified = copy->second.modified;
  // Any size difference counts, but time counts only when the source is newer: with a source at
  // 10000, a copy at 8000 is up to date and one at 7999 is outdated.
  status.outdated = copy->second.size != source.size || source.modified > copy->second.modified + kModifiedToleranceMs;
  return status;
}

// name points into the node the key was made from, so that node must neither move nor vanish while
// the key is in use.
struct SortKey {
  bool is_dir;
  std::string lower;
  const std::string* name;
};

bool sorts_before(const SortKey& a, const SortKey& b) {
  if (a.is_dir != b.is_dir) return a.is_dir;
  if (int c = a.lower.compare(b.lower)) return c < 0;
  return *a.name < *b.name;
}

SortKey sort_key(const ScanTreeNode& node) { return {node.is_dir, lower_case_name(node.name), &node.name}; }

void sort_children(std::vector<ScanTreeNode>& children) {
  std::vector<SortKey> keys;
  keys.reserve(children.size());
  for (const auto& c : children) keys.push_back(sort_key(c));
  std::vector<std::size_t> order(children.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) { return sorts_before(keys[a], keys[b]); });
  std::vector<ScanTreeNode> sorted;
  sorted.reserve(children.size());
  // The nodes move only after sorting has ended, because the keys point at their names.
  for (auto i : order) sorted.push_back(std::move(children[i]));
  children = std::move(sorted);
}

// Sums the children into the folder and puts them in display order.
void fold_folder(ScanTreeNode& folder) {
  // The children must be complete before this runs, and their dest lists must be as long as the
  // folder's. Extra files already counted on the folder itself are kept, since the sums are added
  // to them.
  for (const auto& child : folder.children) {
    folder.size += child.size;
    folder.file_count += child.file_count;
    if (child.modified && (!folder.modified || *child.modified > *folder.modified)) folder.modified = child.modified;
    for (std::size_t i = 0; i < folder.dest.size(); ++i) {
      folder.dest[i].present += child.dest[i].present;
      folder.dest[i].missing += child.dest[i].missing;
      folder.dest[i].outdated += child.dest[i].outdated;
      folder.dest[i].extra += child.dest[i].extra;
    }
  }
  sort_children(folder.children);
}

std::int64_t now_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

bool compare_scan_entries(const ScanTreeNode& a, const ScanTreeNode& b) {
  return sorts_before(sort_key(a), sort_key(b));
}

ScanTreeNode build_scan_tree(FolderWalk& source, const std::vector<std::optional<FolderWalk>>& destinations) {
  const std::size_t dest_count = destinations.size();
  // PathHash and PathEqual let find take the views from parent_of without building strings.
  std::unordered_map<std::string, ScanTreeNode, PathHash, PathEqual> folders;
  folders.reserve(source.dirs.size());
  // The results of the find calls below are used unchecked, so dirs must hold the empty root path
  // and the parent of each file and folder.
  for (const auto& dir : source.dirs) {
    ScanTreeNode node;
    node.name = name_of(dir);
    node.path = dir;
    node.is_dir = true;
    node.dest.resize(dest_count);
    folders.emplace(dir, std::move(node));
  }

  for (const auto& [path, meta] : source.files) {
    ScanTreeNode node;
    node.name = name_of(path);
    node.path = path;
    node.size = meta.size;
    node.modified = meta.modified;
    node.file_count = 1;
    node.dest.reserve(dest_count);
    for (const auto& destination : destinations) node.dest.push_back(compare_file(path, meta, destination));
    folders.find(parent_of(path))->second.children.push_back(std::move(node));
  }

  // A file found only in a copy counts under the nearest folder that the source also has.
  for (std::size_t i = 0; i < dest_count; ++i) {
    if (!destinations[i]) continue;
    for (const auto& [path, meta] : destinations[i]->files) {
      if (source.files.contains(path)) continue;
      // For "a/b/c.txt" when the source has only "a", the search goes from "a/b" to "a" and counts
      // there. It stops at the root at the latest.
      std::string_view folder = parent_of(path);
      while (!folder.empty() && !source.dirs.contains(folder)) folder = parent_of(folder);
      folders.find(folder)->second.dest[i].extra += 1;
    }
  }

  // Deepest folders first, so every folder is finished before its parent takes it.
  std::vector<std::pair<std::size_t, std::string>> order;
  order.reserve(source.dirs.size());
  for (const auto& dir : source.dirs) order.emplace_back(depth_of(dir), dir);
  // The order within one depth does not matter, since a parent sorts its children when it is
  // folded.
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [depth, dir] : order) {
    ScanTreeNode node = std::move(folders.extract(dir).mapped());
    fold_folder(node);
    // The root has depth 0 and so comes last, when the other folders have already moved into their
    // parents.
    if (dir.empty()) return node;
    folders.find(parent_of(dir))->second.children.push_back(std::move(node));
  }
  return {};  // not reached: the root is always among the folders
}

FileScanResult run_backup_scan(const std::string& folder_id, const std::string& source_path,
                               const std::vector<ScanDestinationInput>& destinations, const ScanHooks& hooks) {
  // The duration uses the steady clock, so a change of the system time cannot distort it.
  const auto started = std::chrono::steady_clock::now();
  FileScanResult result;
  result.folder_id = folder_id;
  result.source_path = source_path;
  result.scanned_at = now_ms();

  auto walk = [&](const std::string& path, const char* phase) {
    WalkOptions options;
    options.cancel = hooks.cancel;
    options.threads = hooks.threads;
    // Left unset when the caller gave no callback, because calling an empty std::function throws.
    if (hooks.progress) options.progress = [&](std::uint64_t files) { hooks.progress(phase, files); };
    return walk_scan_folder(expand_home_prefix(path, hooks.home), options);
  };

  auto source = walk(source_path, "source");
  const bool source_ok = source.index() == 0;
  std::vector<std::optional<FolderWalk>> walks(destinations.size());
  for (std::size_t i = 0; i < destinations.size(); ++i) {
    ScanDestinationSummary summary;
    summary.backup_id = destinations[i].backup_id;
    summary.path = destinations[i].path;
    const bool blank = trim_unicode_space(destinations[i].path).empty();
    // Without a source there is nothing to compare with, so the destinations are still listed,
    // each with an error, but not walked.
    if (source_ok && !blank) {
      auto copy = walk(destinations[i].path, "backup");
      if (auto* found = std::get_if<FolderWalk>(&copy)) {
        summary.reachable = true;
        summary.file_count = found->files.size();
        for (const auto& [path, meta] : found->files)
          if (!summary.latest_modified || meta.modified > *summary.latest_modified)
            summary.latest_modified = meta.modified;
        // Moved last, after the count and the latest time have been read. A destination whose walk
        // failed leaves its slot empty.
        walks[i] = std::move(*found);
      } else {
        summary.error = std::get<std::string>(copy);
      }
    } else {
      summary.error = blank ? "missing path" : "source unavailable";
    }
    result.destinations.push_back(std::move(summary));
  }

  if (auto* found = std::get_if<FolderWalk>(&source)) {
    result.root = build_scan_tree(*found, walks);
    result.skipped = found->skipped;
  } else {
    result.source_error = std::get<std::string>(source);
  }
  result.source_reachable = !result.source_error;
  result.duration_ms = static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count());
  return result;
}

}  // namespace kelvara::commands

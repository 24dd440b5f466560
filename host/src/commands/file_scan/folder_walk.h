#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace kelvara::commands {

struct FileMeta {
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // milliseconds since 1970-01-01 UTC; 0 for earlier times
};

// Hash and equality that also take string views, so lookups need no copies.
struct PathHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using PathEqual = std::equal_to<>;

// What one walk found. Paths are relative to the walked folder, joined by "/", names in NFC;
// the walked folder itself is the empty path (always in `dirs`).
struct FolderWalk {
  std::unordered_map<std::string, FileMeta, PathHash, PathEqual> files;
  std::unordered_set<std::string, PathHash, PathEqual> dirs;
  std::uint64_t skipped = 0;  // folders that could not be listed, entries whose metadata failed
};

struct WalkOptions {
  const std::atomic<bool>* cancel = nullptr;  // stops the walk with "cancelled" when set
  // Called with the number of files counted so far, at every multiple of 400, in order.
  std::function<void(std::uint64_t files)> progress;
  unsigned threads = 0;  // folders listed side by side; 0: as many as the machine has (at most 8)
};

inline constexpr std::uint64_t kProgressEvery = 400;

// Walks `root` (links followed for the root only; links inside are passed over). Reads only
// metadata. Fails with the system's description when the root cannot be read or listed,
// "not a directory" when it is no folder, and "cancelled". Folders are listed in parallel, but
// the result is the one a walk in a single thread gives.
std::variant<FolderWalk, std::string> walk_scan_folder(const std::string& root, const WalkOptions& options);

}  // namespace kelvara::commands

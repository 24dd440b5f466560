/*
 * Creates a file with a chosen size and modification time, leaving its access time as the write
 * set it.
 */
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace kelvara::testing {

// Writes `size` bytes at `path` (parents created) and sets its modification time.
inline void make_file(const std::filesystem::path& path, std::size_t size, std::int64_t modified_ms) {
  write_file(path, std::string(size, 'x'));
  struct timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;
  // Negative times round down so that tv_nsec stays non-negative: -1500 ms gives -2 s plus
  // 500000000 ns.
  std::int64_t seconds = modified_ms >= 0 ? modified_ms / 1000 : -((-modified_ms + 999) / 1000);
  times[1].tv_sec = static_cast<time_t>(seconds);
  times[1].tv_nsec = static_cast<long>((modified_ms - seconds * 1000) * 1000000);
  if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) throw std::runtime_error("utimensat failed");
}

}  // namespace kelvara::testing

/*
 * Lists a folder tree with several threads that share one stack of folders, then merges their
 * listings into one result. The calling thread lists the root, whose sub-folders seed the stack;
 * each worker pops a folder, lists it without holding the lock and pushes the sub-folders it
 * found. A count of unfinished folders tells the workers when to leave. Each listing carries a
 * sort key, so the merged result does not depend on which thread finished first.
 */
#include "commands/file_scan/folder_walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "commands/file_scan/scan_names.h"

namespace kelvara::commands {
namespace {

struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};

// One folder to list. `order` sorts folders into the order a single-threaded walk (a stack,
// popping the folder listed last first) visits them.
struct DirTask {
  std::string path;  // on disk: the real entry names
  std::string rel;   // in the result: normalised names
  // One number for each level below the root, counted from the last sub-folder back: a, b and c
  // listed under the root get {2}, {1} and {0}. Compared number by number, a folder comes before
  // its own sub-folders, and everything under {0} before {1}.
  std::vector<std::uint32_t> order;
};

struct Listing {
  std::vector<std::uint32_t> order;
  std::vector<std::pair<std::string, FileMeta>> files;  // in listing order
  std::vector<std::string> dirs;
};

std::int64_t modified_ms(const struct stat& st) {
  if (st.st_mtim.tv_sec < 0) return 0;
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

std::string system_error_text(int error) { return std::generic_category().message(error); }

class Walk {
 public:
  explicit Walk(const WalkOptions& options) : options_(options) {}

  std::variant<FolderWalk, std::string> run(const std::string& root) {
    struct stat st {};
    if (::stat(root.c_str(), &st) != 0) return system_error_text(errno);
    if (!S_ISDIR(st.st_mode)) return std::string("not a directory");
    int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return system_error_text(errno);

    std::vector<DirTask> children;
    listings_.push_back(list(fd, DirTask{root, "", {}}, children));
    if (!children.empty()) walk_in_parallel(std::move(children));
    if (cancelled_) return std::string("cancelled");
    return merge();
  }

 private:
  void walk_in_parallel(std::vector<DirTask> first) {
    stack_ = std::move(first);
    pending_ = stack_.size();
    unsigned threads = options_.threads;
    // hardware_concurrency may answer 0 when it does not know; the clamp turns that into 1.
    if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::jthread> helpers;
    // Starts at 1 because the calling thread works too. The jthreads join when `helpers` goes out
    // of scope, so no worker is left when run() reads the results.
    for (unsigned i = 1; i < threads; ++i) helpers.emplace_back([this] { work(); });
    work();
  }

  void work() {
    for (;;) {
      DirTask task;
      {
        std::unique_lock lock(mutex_);
        // An empty stack alone is not the end: a folder still being listed may add sub-folders.
        wake_.wait(lock, [&] { return !stack_.empty() || pending_ == 0 || cancelled_; });
        if (stack_.empty() || cancelled_) return;
        task = std::move(stack_.back());
        stack_.pop_back();
      }
      std::vector<DirTask> children;
      std::optional<Listing> listing;
      int fd = ::open(task.path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (fd < 0)
        skipped_.fetch_add(1, std::memory_order_relaxed);
      else
        listing = list(fd, std::move(task), children);
      std::lock_guard lock(mutex_);
      if (listing) listings_.push_back(std::move(*listing));
      // Children are counted and queued under one lock with this folder's removal, so no worker
      // sees zero while work is still to come: 1 pending with 3 children becomes 3.
      pending_ += children.size();
      --pending_;
      for (auto& c : children) stack_.push_back(std::move(c));
      if (pending_ == 0 || cancelled_ || !children.empty()) wake_.notify_all();
    }
  }

  bool cancel_seen() {
    if (cancelled_.load(std::memory_order_relaxed)) return true;
    if (options_.cancel && options_.cancel->load(std::memory_order_relaxed)) {
      // Setting the flag under the lock keeps a worker from missing the wake-up between its check
      // and its sleep; hence list() must run without the lock held.
      std::lock_guard lock(mutex_);
      cancelled_ = true;
      wake_.notify_all();
      return true;
    }
    return false;
  }

  // Lists one folder (taking `fd`); its sub-folders go to `children`, first listed first.
  Listing list(int fd, DirTask task, std::vector<DirTask>& children) {
    // On success the stream owns `fd` and closes it; on failure it still has to be closed by hand.
    std::unique_ptr<DIR, DirCloser> dir(::fdopendir(fd));
    Listing out;
    out.order = std::move(task.order);
    if (!dir) {
      ::close(fd);
      return out;
    }
    std::uint64_t unreported = 0;
    // Each directory stream is read by one thread only (readdir_r is deprecated).
    while (const dirent* entry = ::readdir(dir.get())) {  // NOLINT(concurrency-mt-unsafe)
      const char* raw = entry->d_name;
      if (raw[0] == '.' && (raw[1] == '\0' || (raw[1] == '.' && raw[2] == '\0'))) continue;
      if (cancel_seen()) break;
      std::string name = scan_entry_name(raw);
      if (is_skipped_entry_name(name)) continue;
      bool is_dir = entry->d_type == DT_DIR;
      FileMeta meta;
      if (entry->d_type == DT_LNK) continue;
      // Also catches DT_UNKNOWN, which some file systems report instead of a type; the metadata
      // then tells what the entry is.
      if (!is_dir) {
        struct stat st {};
        if (::fstatat(::dirfd(dir.get()), raw, &st, AT_SYMLINK_NOFOLLOW) != 0) {
          skipped_.fetch_add(1, std::memory_order_relaxed);
          continue;
        }
        if (S_ISLNK(st.st_mode)) continue;
        is_dir = S_ISDIR(st.st_mode);
        meta = {static_cast<std::uint64_t>(st.st_size), modified_ms(st)};
      }
      std::string rel = task.rel.empty() ? name : task.rel + "/" + name;
      if (is_dir) {
        out.dirs.push_back(rel);
        // The raw name goes into the path to open, since the normalised one may differ in bytes
        // from the name on disk.
        children.push_back(DirTask{task.path + "/" + raw, std::move(rel), {}});
      } else {
        out.files.emplace_back(std::move(rel), meta);
        if (++unreported == kProgressEvery) {
          report_progress(unreported);
          unreported = 0;
        }
      }
    }
    if (unreported) report_progress(unreported);
    // A single thread pops the folder listed last first.
    for (std::size_t i = 0; i < children.size(); ++i) {
      children[i].order = out.order;
      children[i].order.push_back(static_cast<std::uint32_t>(children.size() - 1 - i));
    }
    return out;
  }

  void report_progress(std::uint64_t files) {
    if (!options_.progress) return;
    std::lock_guard lock(progress_mutex_);
    std::uint64_t before = counted_;
    counted_ += files;
    // Starts at the first multiple above the old count: going from 350 to 450 reports 400, going
    // from 410 to 450 reports nothing.
    for (std::uint64_t mark = (before / kProgressEvery + 1) * kProgressEvery; mark <= counted_; mark += kProgressEvery)
      options_.progress(mark);
  }

  FolderWalk merge() {
    std::sort(listings_.begin(), listings_.end(), [](const Listing& a, const Listing& b) { return a.order < b.order; });
    FolderWalk walk;
    std::size_t files = 0, dirs = 1;
    for (const auto& l : listings_) files += l.files.size(), dirs += l.dirs.size();
    walk.files.reserve(files);
    walk.dirs.reserve(dirs);
    walk.dirs.insert("");
    for (auto& l : listings_) {
      for (auto& d : l.dirs) walk.dirs.insert(std::move(d));
      // Names that differ on disk can normalise to the same path; the later one in walk order then
      // wins, which is why the sort comes first.
      for (auto& [path, meta] : l.files) walk.files.insert_or_assign(std::move(path), meta);
    }
    walk.skipped = skipped_.load();
    return walk;
  }

  const WalkOptions& options_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<DirTask> stack_;
  std::size_t pending_ = 0;  // folders queued or being listed
  std::vector<Listing> listings_;
  std::atomic<bool> cancelled_{false};
  std::atomic<std::uint64_t> skipped_{0};
  std::mutex progress_mutex_;
  std::uint64_t counted_ = 0;
};

}  // namespace

std::variant<FolderWalk, std::string> walk_scan_folder(const std::string& root, const WalkOptions& options) {
  return Walk(options).run(root);
}

}  // namespace kelvara::commands

/*
 * Swaps an executable for new bytes by way of a temporary file beside it. replace_executable goes
 * through create, write, set mode, flush, close and rename in that order, and TempFile cleans up
 * on whichever early return is taken.
 */
#include "facilities/updater/installer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace kelvara::updater {
namespace {

// Reads errno, so call it straight after the failure. In a return statement its text is built
// before TempFile's destructor can change errno.
std::string system_error(const char* what) { return std::string(what) + ": " + std::generic_category().message(errno); }

// Closes the descriptor and removes the temporary file unless the install went through.
class TempFile {
 public:
  explicit TempFile(std::string pattern) : path_(std::move(pattern)) {
    // mkostemp replaces the XXXXXX inside path_ itself, so path_ then holds the real name.
    fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
    created_ = fd_ >= 0;
  }
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (created_ && !kept_) ::unlink(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  bool created() const { return created_; }
  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  // Gives up the descriptor even when close fails, so the destructor cannot close a reused number.
  bool close() { return ::close(std::exchange(fd_, -1)) == 0; }
  void keep() { kept_ = true; }

 private:
  std::string path_;
  int fd_ = -1;
  bool created_ = false;
  bool kept_ = false;
};

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part: after 10 of 25 bytes, the loop goes on with the other 15.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::optional<std::string> replace_executable(const std::filesystem::path& target, std::string_view bytes) {
  if (target.empty() || !target.is_absolute()) return "the application's executable path is unknown";
  const std::filesystem::path folder = target.parent_path();
  // rename cannot cross file systems, hence the target's own folder.
  TempFile temp((folder / ("." + target.filename().string() + ".update-XXXXXX")).string());
  if (!temp.created()) return system_error("cannot create the update file");
  if (!write_all(temp.fd(), bytes)) return system_error("cannot write the update file");
  // mkostemp creates the file with mode 0600.
  if (::fchmod(temp.fd(), 0755) != 0) return system_error("cannot make the update file executable");
  // Without this flush before the rename, a crash could leave the target's name on incomplete
  // contents.
  if (::fsync(temp.fd()) != 0) return system_error("cannot flush the update file");
  if (!temp.close()) return system_error("cannot close the update file");
  if (::rename(temp.path().c_str(), target.c_str()) != 0) return system_error("cannot replace the executable");
  temp.keep();
  // Make the rename itself durable.
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return std::nullopt;
}

}  // namespace kelvara::updater

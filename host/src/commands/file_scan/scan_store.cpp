#include "commands/file_scan/scan_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <system_error>

#include "platform/json_parse.h"

namespace kelvara::commands {
namespace {

std::string system_error_text(int error) { return std::generic_category().message(error); }

struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
};

bool write_all(int fd, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// The whole content of a regular file; nothing for anything else (a FIFO never blocks).
std::optional<std::string> read_regular_file(const std::filesystem::path& path) {
  Fd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  std::string content;
  content.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return content;
    content.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace

std::variant<std::filesystem::path, std::string> file_scans_dir(const std::filesystem::path& data_dir) {
  if (data_dir.empty()) return std::string("the application's data folder is not known");
  std::filesystem::path dir = data_dir / "file-scans";
  std::error_code ec;
  std::filesystem::create_directories(data_dir, ec);
  if (ec) return ec.message();
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return system_error_text(errno);
  if (!std::filesystem::is_directory(dir, ec)) return ec ? ec.message() : system_error_text(ENOTDIR);
  return dir;
}

std::string sanitize_folder_id(std::string_view folder_id) {
  std::string out;
  for (char c : folder_id)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')
      out.push_back(c);
  return out;
}

std::variant<std::string, std::string> scan_file_name(std::string_view folder_id) {
  std::string id = sanitize_folder_id(folder_id);
  if (id.empty()) return std::variant<std::string, std::string>(std::in_place_index<1>, "invalid folder id");
  return std::variant<std::string, std::string>(std::in_place_index<0>, id + ".json");
}

void save_scan_result(const std::filesystem::path& data_dir, std::string_view folder_id, const std::string& json) {
  auto dir = file_scans_dir(data_dir);
  auto name = scan_file_name(folder_id);
  if (dir.index() != 0 || name.index() != 0) return;
  const auto& folder = std::get<0>(dir);
  const std::filesystem::path target = folder / std::get<0>(name);
  std::string temp = (folder / (std::get<0>(name) + ".XXXXXX")).string();  // never ends in ".json"
  Fd file(::mkostemp(temp.data(), O_CLOEXEC));
  if (file.fd < 0) return;
  bool ok = write_all(file.fd, json) && ::fsync(file.fd) == 0;
  if (ok) {
    ok = ::close(file.fd) == 0;
    file.fd = -1;
  }
  if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return;
  }
  Fd parent(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (parent.fd >= 0) ::fsync(parent.fd);  // makes the rename itself durable
}

std::variant<Json, std::string> load_scan_results(const std::filesystem::path& data_dir) {
  auto dir = file_scans_dir(data_dir);
  if (auto* error = std::get_if<std::string>(&dir)) return *error;
  std::error_code ec;
  std::filesystem::directory_iterator it(std::get<0>(dir), ec);
  if (ec) return ec.message();
  Json results = Json::array();
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const auto& path = it->path();
    if (path.extension() != ".json") continue;
    auto content = read_regular_file(path);
    if (!content) continue;
    auto value = try_parse_json(*content);
    if (!value) continue;
    results.push_back(std::move(*value));
  }
  return results;
}

std::variant<std::monostate, std::string> delete_scan_result(const std::filesystem::path& data_dir,
                                                             std::string_view folder_id) {
  auto dir = file_scans_dir(data_dir);
  if (auto* error = std::get_if<std::string>(&dir)) return *error;
  auto name = scan_file_name(folder_id);
  if (name.index() == 1) return std::get<1>(name);
  const std::filesystem::path target = std::get<0>(dir) / std::get<0>(name);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(target, ec)) return std::monostate{};
  if (!std::filesystem::remove(target, ec) && ec) return ec.message();
  return std::monostate{};
}

}  // namespace kelvara::commands

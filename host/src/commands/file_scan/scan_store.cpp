#include "commands/file_scan/scan_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/json_writer.h"

namespace kelvara::commands {
namespace {

constexpr std::size_t kMaxFolderIdLength = 200;
// The deepest a stored result nests: the result, its root node and a node's list of statuses
// with one status (4 levels), and two more (children, node) for each folder below the root.
// A walked path fits in PATH_MAX bytes and each folder adds at least two ("/" and a name).
constexpr std::size_t kMaxStoredResultDepth = 4 + 2 * (PATH_MAX / 2);
constexpr std::string_view kExtension = ".json";
constexpr std::size_t kTemporarySuffix = 7;  // "." and mkostemp's six characters

std::string system_error_text(int error) { return std::generic_category().message(error); }

bool is_id_character(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool storable_folder_id(std::string_view id) {
  return !id.empty() && id.size() <= kMaxFolderIdLength && std::all_of(id.begin(), id.end(), is_id_character);
}

// Whether `name` is a temporary file of a save: "<id>.json." and six letters or digits.
bool is_temporary_name(std::string_view name) {
  if (name.size() <= kTemporarySuffix || name[name.size() - kTemporarySuffix] != '.') return false;
  const auto random = name.substr(name.size() - kTemporarySuffix + 1);
  return std::all_of(random.begin(), random.end(), [](char c) { return is_id_character(c) && c != '-' && c != '_'; }) &&
         stored_folder_id(name.substr(0, name.size() - kTemporarySuffix)).has_value();
}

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

// Calls `with(fd, status)` on the regular file at `path`, opened; false for anything else
// (a FIFO never blocks) or a file that cannot be opened.
template <class With>
bool with_regular_file(const std::filesystem::path& path, With with) {
  Fd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.fd < 0) return false;
  struct stat st {};
  if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  with(file.fd, st);
  return true;
}

// The rest of an open file's content; nothing when reading fails.
std::optional<std::string> read_all(int fd, const struct stat& st) {
  std::string content;
  content.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return content;
    content.append(buffer, static_cast<std::size_t>(n));
  }
}

// Removes the temporary files that saves cut short by a crash left behind. A save under way
// holds its file locked, so it is left alone.
void remove_left_over_temporaries(const std::filesystem::path& folder) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const auto path = it->path();
    if (!is_temporary_name(path.filename().native())) continue;
    Fd file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {
    }, named{};
    if (file.fd < 0 || ::fstat(file.fd, &opened) != 0 || !S_ISREG(opened.st_mode)) continue;
    if (::flock(file.fd, LOCK_EX | LOCK_NB) != 0) continue;
    // Still the file under that name (a save may have just renamed it into place).
    if (::lstat(path.c_str(), &named) != 0 || named.st_ino != opened.st_ino || named.st_dev != opened.st_dev) continue;
    ::unlink(path.c_str());
  }
}

// A new temporary file for `name`, locked; closed with the object.
Fd create_locked_temporary(const std::filesystem::path& folder, const std::string& name, std::string& path) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    path = (folder / (name + ".XXXXXX")).string();  // never ends in ".json"
    Fd file(::mkostemp(path.data(), O_CLOEXEC));
    if (file.fd < 0) break;
    struct stat st {};
    // A cleanup may have taken it between its creation and the lock: then make another.
    if (::flock(file.fd, LOCK_EX) == 0 && ::fstat(file.fd, &st) == 0 && st.st_nlink > 0)
      return Fd(std::exchange(file.fd, -1));
  }
  return Fd(-1);
}

}  // namespace

std::optional<std::string_view> stored_folder_id(std::string_view file_name) {
  if (!file_name.ends_with(kExtension)) return std::nullopt;
  file_name.remove_suffix(kExtension.size());
  if (!storable_folder_id(file_name)) return std::nullopt;
  return file_name;
}

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Checks a stored result's text without building its value: one JSON value nesting at most
// kMaxStoredResultDepth deep; notes the last "folderId" of a top-level object when it is a text.
class StoredResultCheck final : public nlohmann::json_sax<Json> {
 public:
  std::optional<std::string> owner;

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t&) override { return value(); }
  bool string(string_t& text) override {
    if (owner_next_) owner = std::move(text);
    return value(true);
  }
  bool binary(binary_t&) override { return value(); }
  bool start_object(std::size_t) override {
    if (depth_ == 0) top_object_ = true;
    return open();
  }
  bool key(string_t& name) override {
    owner_next_ = top_object_ && depth_ == 1 && name == "folderId";
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  bool value(bool is_text = false) {
    if (owner_next_ && !is_text) owner.reset();
    owner_next_ = false;
    return true;
  }
  bool open() {
    value();
    return ++depth_ <= kMaxStoredResultDepth;
  }
  bool close() {
    --depth_;
    return true;
  }

  std::size_t depth_ = 0;
  bool top_object_ = false;
  bool owner_next_ = false;
};

}  // namespace

std::optional<std::string_view> stored_scan_result_text(std::string_view folder_id, std::string_view content) {
  StoredResultCheck check;
  if (!Json::sax_parse(content, &check)) return std::nullopt;
  // Earlier versions stored some ids under a shortened name; such a result is not this id's.
  if (check.owner && *check.owner != folder_id) return std::nullopt;
  // The answer carries the text as it is; a byte-order mark the reader skipped goes too.
  if (content.starts_with(kUtf8Bom)) content.remove_prefix(kUtf8Bom.size());
  return content;
}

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

std::variant<std::string, std::string> scan_file_name(std::string_view folder_id) {
  if (!storable_folder_id(folder_id))
    return std::variant<std::string, std::string>(
        std::in_place_index<1>, "invalid folder id: a scan result is stored under 1 to " +
                                    std::to_string(kMaxFolderIdLength) + " letters, digits, \"-\" or \"_\"");
  return std::variant<std::string, std::string>(std::in_place_index<0>, std::string(folder_id) + ".json");
}

void save_scan_result(const std::filesystem::path& data_dir, std::string_view folder_id, const std::string& json) {
  auto dir = file_scans_dir(data_dir);
  auto name = scan_file_name(folder_id);
  if (dir.index() != 0 || name.index() != 0) return;
  const auto& folder = std::get<0>(dir);
  remove_left_over_temporaries(folder);
  const std::filesystem::path target = folder / std::get<0>(name);
  std::string temp;
  Fd file = create_locked_temporary(folder, std::get<0>(name), temp);
  if (file.fd < 0) return;
  // Renamed while still locked, so a cleanup never takes the file from under the save.
  const bool written = write_all(file.fd, json) && ::fsync(file.fd) == 0;
  if (!written || ::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return;
  }
  Fd parent(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (parent.fd >= 0) ::fsync(parent.fd);  // makes the rename itself durable
}

namespace {

// Calls `visit(folder id, fd, status)` for every stored result file of the store, in listing
// order; or answers the error text.
template <class Visit>
std::optional<std::string> each_stored_file(const std::filesystem::path& data_dir, Visit visit) {
  auto dir = file_scans_dir(data_dir);
  if (auto* error = std::get_if<std::string>(&dir)) return *error;
  remove_left_over_temporaries(std::get<0>(dir));
  std::error_code ec;
  std::filesystem::directory_iterator it(std::get<0>(dir), ec);
  if (ec) return ec.message();
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const auto& path = it->path();
    const std::string file_name = path.filename().native();
    auto id = stored_folder_id(file_name);
    if (!id) continue;
    with_regular_file(path, [&](int fd, const struct stat& st) { visit(*id, fd, st); });
  }
  return std::nullopt;
}

// Appends the stored result's text to a list being written, after a comma unless it is the first.
bool append_stored(std::string_view id, int fd, const struct stat& st, std::string& list, bool first) {
  auto content = read_all(fd, st);
  if (!content) return false;
  auto text = stored_scan_result_text(id, *content);
  if (!text) return false;
  if (!first) list += ',';
  list += *text;
  return true;
}

}  // namespace

std::string stored_file_stamp(ino_t inode, off_t size, const timespec& modified) {
  const long long nanoseconds = static_cast<long long>(modified.tv_sec) * 1'000'000'000LL + modified.tv_nsec;
  return std::to_string(inode) + "-" + std::to_string(size) + "-" + std::to_string(nanoseconds);
}

std::variant<StoredScansText, std::string> load_scan_results(const std::filesystem::path& data_dir, std::size_t room) {
  std::string list = "[";
  bool first = true;
  auto error = each_stored_file(data_dir, [&](std::string_view id, int fd, const struct stat& st) {
    if (append_stored(id, fd, st, list, first)) first = false;
  });
  if (error) return *error;
  list.reserve(list.size() + 1 + room);
  list += ']';
  return StoredScansText{std::move(list)};
}

std::variant<StoredScansText, std::string> load_changed_scan_results(const std::filesystem::path& data_dir,
                                                                     const Json& known, std::size_t room) {
  std::vector<std::pair<std::string, std::string>> stamps;
  std::string results = "[";
  bool first = true;
  auto error = each_stored_file(data_dir, [&](std::string_view id, int fd, const struct stat& st) {
    std::string stamp = stored_file_stamp(st.st_ino, st.st_size, st.st_mtim);
    const std::string key(id);
    if (known.is_object() && known.value(key, Json()) == stamp) {
      stamps.emplace_back(key, std::move(stamp));
      return;
    }
    if (append_stored(id, fd, st, results, first)) {
      first = false;
      stamps.emplace_back(key, std::move(stamp));
    }
  });
  if (error) return *error;
  std::string answer;
  answer.reserve(results.size() + 64 * (stamps.size() + 1) + room);
  JsonWriter w(answer);
  w.raw(R"({"stamps":{)");
  for (std::size_t i = 0; i < stamps.size(); ++i) {
    if (i) w.put(',');
    w.key(stamps[i].first), w.string(stamps[i].second);
  }
  w.raw(R"(},"results":)"), w.raw(results), w.raw("]}");
  return StoredScansText{std::move(answer)};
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

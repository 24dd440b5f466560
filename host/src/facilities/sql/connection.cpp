/*
 * Owns one SQLite handle, its prepared statements and the two callbacks the engine makes into it.
 * The authorizer and the progress handler can only return a code, so they leave their reason in
 * refusal_ or stop_, and error_text joins it to the engine's error. What prepare notes about a
 * statement holds until the next prepare. Nothing here locks, so the connection must stay with one
 * thread at a time.
 */
#include "facilities/sql/connection.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "facilities/sql/confinement.h"

namespace kelvara::sql {
namespace {

constexpr int kBusyTimeoutMs = 5000;
// Virtual-machine steps between two looks at a statement's limit: well under a millisecond.
constexpr int kProgressSteps = 1000;
constexpr const char* kSetup = "PRAGMA foreign_keys=ON; PRAGMA recursive_triggers=ON; PRAGMA synchronous=FULL;";

// Whether `text` holds nothing but white space, comments and empty statements.
bool only_blanks(std::string_view text) {
  // A comment left open runs to the end of the text. "; -- done" is blank, "; SELECT 2" is not.
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == ';' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
      ++i;
    } else if (text.substr(i, 2) == "--") {
      const auto eol = text.find('\n', i);
      i = eol == std::string_view::npos ? text.size() : eol + 1;
    } else if (text.substr(i, 2) == "/*") {
      const auto close = text.find("*/", i + 2);
      i = close == std::string_view::npos ? text.size() : close + 2;
    } else {
      return false;
    }
  }
  return true;
}

// The value number parameter `parameter` takes: N for "$N", "?N", ":N" or "@N", its
// position for a plain "?", 0 (none) for any other name.
std::size_t value_number(sqlite3_stmt* stmt, int parameter) {
  // A plain "?" has no name. "$12" gives 12, while ":name" and "$1a" give 0 because the digits
  // must reach the end.
  const char* name = sqlite3_bind_parameter_name(stmt, parameter);
  if (!name) return static_cast<std::size_t>(parameter);
  const char* digits = name + 1;
  const char* end = name + std::strlen(name);
  std::size_t n = 0;
  auto [ptr, ec] = std::from_chars(digits, end, n);
  if (ec != std::errc() || ptr != end || digits == end) return 0;
  return n;
}

// Looking a name up walks the statement's list of names, so this is done once per compiled
// statement, not on every binding.
std::vector<std::size_t> value_numbers(sqlite3_stmt* stmt) {
  const int count = sqlite3_bind_parameter_count(stmt);
  // Parameter indexes start at 1, the vector at 0. For a lone "?3" the engine counts three
  // parameters, and the unused first two get their positions.
  std::vector<std::size_t> numbers(static_cast<std::size_t>(count));
  for (int p = 1; p <= count; ++p) numbers[static_cast<std::size_t>(p - 1)] = value_number(stmt, p);
  return numbers;
}

}  // namespace

const std::vector<std::size_t> Connection::kNoValueNumbers;

std::string database_error(int code, const char* message) {
  return "error returned from database: (code: " + std::to_string(code) + ") " + (message ? message : "unknown error");
}

Connection::Connection(const std::filesystem::path& file) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  int rc = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open usually still yields a handle, which holds the message and must be closed;
    // closing null does nothing.
    std::string text = db_ ? error_text() : database_error(rc, sqlite3_errstr(rc));
    sqlite3_close(db_);
    throw SqlError(text);
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  try {
    // Must precede the authorizer, which would refuse to change these settings. The destructor
    // does not run when a constructor throws, hence the close in the handler.
    exec(kSetup);
  } catch (...) {
    sqlite3_close(db_);
    throw;
  }
  confine(db_);
  sqlite3_set_authorizer(db_, authorize, this);
  sqlite3_progress_handler(db_, kProgressSteps, on_progress, this);
}

int Connection::on_progress(void* self) {
  auto* connection = static_cast<Connection*>(self);
  const StatementLimit* limit = connection->limit_;
  if (!limit) return 0;
  // Checked before the deadline, so a vanished page is the reason given when both apply. A nonzero
  // return makes the engine interrupt the statement.
  if (limit->page_gone()) {
    connection->stop_ = kPageGoneText;
    return 1;
  }
  // A budget of zero or less sets no time limit.
  if (limit->budget.count() > 0 && std::chrono::steady_clock::now() >= connection->deadline_) {
    connection->stop_ = overtime_text(limit->budget);
    return 1;
  }
  return 0;
}

Connection::Limited::Limited(Connection& connection, const StatementLimit* limit) : connection_(connection) {
  // Only the pointer is kept, so the limit must outlive the guard. Clearing stop_ keeps an earlier
  // statement's reason out of this one's error.
  connection_.limit_ = limit;
  connection_.stop_.clear();
  if (limit) connection_.deadline_ = std::chrono::steady_clock::now() + limit->budget;
}

// Sets null rather than the previous limit, so guards must not be nested.
Connection::Limited::~Limited() { connection_.limit_ = nullptr; }

int Connection::authorize(void* self, int action, const char* arg1, const char* arg2, const char*, const char*) {
  auto* connection = static_cast<Connection*>(self);
  // The flag describes the statement being prepared, so callbacks made during a run leave it
  // alone.
  if (connection->compiling_ && (action == SQLITE_TRANSACTION || action == SQLITE_SAVEPOINT))
    connection->prepared_controls_transaction_ = true;
  auto reason = refusal(action, arg1, arg2, connection->compiling_);
  if (!reason) return SQLITE_OK;
  connection->refusal_ = std::move(*reason);
  return SQLITE_DENY;
}

Connection::~Connection() {
  cache_.clear();  // finalize every statement before closing
  sqlite3_close(db_);
}

std::string Connection::error_text() const {
  const int code = sqlite3_extended_errcode(db_);
  if (code == SQLITE_AUTH && !refusal_.empty()) return database_error(code, ("not authorized: " + refusal_).c_str());
  if (code == SQLITE_INTERRUPT && !stop_.empty()) return database_error(code, ("interrupted: " + stop_).c_str());
  return database_error(code, sqlite3_errmsg(db_));
}

void Connection::exec(const std::string& script) {
  char* message = nullptr;
  // Stops at the first failing statement; earlier ones keep their effect unless a transaction
  // encloses them.
  int rc = sqlite3_exec(db_, script.c_str(), nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    std::string text = database_error(sqlite3_extended_errcode(db_), message ? message : sqlite3_errmsg(db_));
    sqlite3_free(message);
    throw SqlError(text);
  }
}

sqlite3_stmt* Connection::prepare(const std::string& query) {
  if (auto it = cache_.find(query); it != cache_.end()) {
    // splice moves the list node without invalidating the stored iterator, so `age` stays right.
    ages_.splice(ages_.begin(), ages_, it->second.age);
    prepared_controls_transaction_ = it->second.controls_transaction;
    prepared_value_numbers_ = &it->second.value_numbers;
    // The cache keeps ownership; the pointer lasts until a later prepare evicts it. Nothing here
    // resets the statement, so each use must end with StatementUse.
    return it->second.stmt.get();
  }
  sqlite3_stmt* raw = nullptr;
  const char* tail = nullptr;
  prepared_controls_transaction_ = false;
  prepared_value_numbers_ = &kNoValueNumbers;
  compiling_ = true;
  const int rc =
      sqlite3_prepare_v3(db_, query.data(), static_cast<int>(query.size()), SQLITE_PREPARE_PERSISTENT, &raw, &tail);
  compiling_ = false;
  if (rc != SQLITE_OK) fail();
  // Owned at once, so the throw below finalizes it. "SELECT 1; -- x" passes, "SELECT 1; SELECT 2"
  // does not.
  StatementPtr stmt(raw);
  if (tail && !only_blanks(std::string_view(tail, query.data() + query.size() - tail)))
    throw SqlError("a query may hold only one statement; found more after the first");
  if (!stmt) return nullptr;
  // With 128 entries held, the least recently used goes. The map entry is erased first because its
  // key is read from the list.
  if (cache_.size() >= kCacheSize) {
    cache_.erase(ages_.back());
    ages_.pop_back();
  }
  ages_.push_front(query);
  auto& entry = cache_[query];
  entry.stmt = std::move(stmt);
  entry.age = ages_.begin();
  entry.controls_transaction = prepared_controls_transaction_;
  entry.value_numbers = value_numbers(entry.stmt.get());
  // Points into the map entry, which stays in place when the table grows and goes only on
  // eviction.
  prepared_value_numbers_ = &entry.value_numbers;
  return entry.stmt.get();
}

}  // namespace kelvara::sql

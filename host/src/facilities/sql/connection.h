#pragma once

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "facilities/sql/statement_limit.h"

namespace kelvara::sql {

// A failure with the text the page receives.
struct SqlError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Finalizes a statement it owns.
struct StatementDeleter {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// One SQLite connection, used by one thread at a time. Every connection enforces foreign
// keys, runs recursive triggers, syncs fully, waits for a busy file and is confined to its
// own file and settings (see confinement.h).
class Connection {
 public:
  // Opens (creating when missing) `file`; throws SqlError.
  explicit Connection(const std::filesystem::path& file);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  sqlite3* handle() const { return db_; }

  // The cached prepared statement of `query`, reset and unbound; nullptr when the text
  // holds no statement (blank or comments only). A text with a second statement after
  // the first is refused.
  sqlite3_stmt* prepare(const std::string& query);
  // Whether the statement last returned by prepare begins, ends or marks a transaction
  // (BEGIN, COMMIT, ROLLBACK, SAVEPOINT, RELEASE).
  bool prepared_controls_transaction() const { return prepared_controls_transaction_; }
  // For each parameter of the statement last returned by prepare, in index order, the value
  // it takes (see bind_values); read once when the statement is compiled.
  const std::vector<std::size_t>& prepared_value_numbers() const { return *prepared_value_numbers_; }
  // Runs every statement of `script` (migrations, transaction control).
  void exec(const std::string& script);
  bool in_transaction() const { return sqlite3_get_autocommit(db_) == 0; }

  // The engine's last error as the page receives it.
  std::string error_text() const;
  [[noreturn]] void fail() const { throw SqlError(error_text()); }

  // While it lives, the statements run on the connection stop (failing with SQLITE_INTERRUPT
  // and the reason as their text) once `limit` says so; its time counts from the guard's
  // start. Make one per statement; null limits nothing.
  class Limited {
   public:
    Limited(Connection& connection, const StatementLimit* limit);
    ~Limited();
    Limited(const Limited&) = delete;
    Limited& operator=(const Limited&) = delete;

   private:
    Connection& connection_;
  };

 private:
  struct Cached {
    StatementPtr stmt;
    std::list<std::string>::iterator age;
    bool controls_transaction = false;
    std::vector<std::size_t> value_numbers;
  };
  static constexpr std::size_t kCacheSize = 128;
  static const std::vector<std::size_t> kNoValueNumbers;

  static int authorize(void* self, int action, const char* arg1, const char* arg2, const char*, const char*);
  static int on_progress(void* self);

  sqlite3* db_ = nullptr;
  bool compiling_ = false;  // a statement is being compiled, not run
  bool prepared_controls_transaction_ = false;
  const std::vector<std::size_t>* prepared_value_numbers_ = &kNoValueNumbers;
  std::string refusal_;  // why the engine's last "not authorized" came
  const StatementLimit* limit_ = nullptr;
  std::chrono::steady_clock::time_point deadline_;
  std::string stop_;  // why the running statement was stopped
  std::unordered_map<std::string, Cached> cache_;
  std::list<std::string> ages_;  // most recently used first
};

// "error returned from database: (code: N) message"
std::string database_error(int code, const char* message);

// Resets the statement and clears its bindings when the use ends.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
  ~StatementUse() {
    if (!stmt_) return;
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* stmt_;
};

}  // namespace kelvara::sql

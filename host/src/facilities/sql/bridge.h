#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "facilities/sql/database_worker.h"
#include "facilities/sql/migrations.h"
#include "facilities/sql/statement_limit.h"
#include "shell/outcome.h"
#include "shell/responder.h"

namespace kelvara::sql {

// The database bridge: the databases loaded by URL, each served by its own worker.
// load and close may block (opening files, migrating, waiting for a batch running on the
// database being closed): call them off the main thread. execute and select only queue
// work and answer from the database's worker.
class Bridge {
 public:
  struct Options {
    // How long a batch waits for a transaction that the page holds open.
    std::chrono::milliseconds batch_wait = std::chrono::seconds(30);
    // How long one statement of the page may run before it is stopped.
    std::chrono::milliseconds statement_deadline = std::chrono::seconds(60);
    // How large the answer of one select may grow.
    std::size_t answer_bytes = kMaxAnswerBytes;
  };

  explicit Bridge(std::filesystem::path folder) : Bridge(std::move(folder), Options()) {}
  Bridge(std::filesystem::path folder, Options options);
  ~Bridge();
  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;

  // Migrations applied whenever `url` is loaded. Register before the first load.
  void register_migrations(const std::string& url, std::vector<Migration> list);

  // Answers the URL.
  Outcome load(const std::string& url);
  // Closes one database, or every one when `url` is empty. Answers true.
  Outcome close(const std::optional<std::string>& url);
  // Answer [rowsAffected, lastInsertId] / the rows, from the database's worker.
  void execute(const std::string& url, std::string query, Json values, const Responder& responder);
  void select(const std::string& url, std::string query, Json values, const Responder& responder);
  // Answers the results of `statements` run as one unit (see batch.h), from the database's
  // worker.
  void batch(const std::string& url, Json statements, const Responder& responder);

  // Runs `statements` ({query, values} records) as one immediate transaction of the loaded
  // database `url`, each statement under page_limit(); that database is not closed meanwhile. Waits for a transaction
  // the page holds open on it to end, and for other connections' writes (the busy time-out).
  Outcome run_batch(const std::string& url, const Json& statements);

  bool is_loaded(const std::string& url) const;

  // The limit of a statement the current page sends now: the statement deadline, and a
  // stop once the page has gone. Take it when the call arrives, apply it per statement.
  StatementLimit page_limit() const;

  // A new page starts: the previous page's running statement stops at once (its caller is
  // told why), and every transaction that page left open is rolled back, so the new page's
  // statements do not run inside it (and vanish with it). Queues the rollbacks ahead of
  // anything the new page sends; does not wait.
  void start_page();

 private:
  std::shared_ptr<DatabaseWorker> find(const std::string& url) const;
  void submit(const std::string& url, DatabaseWorker::Job job, const Responder& responder);

  const std::filesystem::path folder_;
  const Options options_;
  const std::shared_ptr<PageCount> pages_ = std::make_shared<PageCount>();
  std::map<std::string, std::vector<Migration>> migrations_;
  std::mutex load_mutex_;  // one load at a time: a URL is opened once
  // Guards the map itself; held only for lookups and changes, never while waiting.
  mutable std::mutex lookup_mutex_;
  std::map<std::string, std::shared_ptr<DatabaseWorker>> databases_;
};

}  // namespace kelvara::sql

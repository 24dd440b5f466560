/*
 * Turns calls on a database URL into jobs for the worker that owns that database, and turns
 * results or exceptions into answers. A page call looks its worker up, takes the page's limit and
 * queues a job that answers from the worker's thread, while run_batch blocks its caller until the
 * batch has ended. load and close change the shared map. Locks are taken in one order: load_mutex_
 * or a worker's batch lock first, lookup_mutex_ last and briefly.
 */
#include "facilities/sql/bridge.h"

#include <future>

#include "facilities/sql/batch.h"
#include "facilities/sql/database_url.h"
#include "facilities/sql/queries.h"

namespace kelvara::sql {
namespace {

std::string not_loaded(const std::string& url) { return "database " + url + " not loaded"; }

// Runs `job` and answers its value, or its failure's text.
template <class F>
void answer_from(const Responder& responder, F&& job) {
  // The worker swallows whatever a job throws, so a failure not caught here would leave the caller
  // without an answer.
  try {
    responder.ok(job());
  } catch (const std::exception& e) {
    responder.fail(e.what());
  }
}

// Runs `job` and answers the JSON text it gives, or its failure's text.
template <class F>
void answer_text_from(const Responder& responder, F&& job) {
  try {
    responder.answer(Outcome::ok_json_text(job()));
  } catch (const std::exception& e) {
    responder.fail(e.what());
  }
}

}  // namespace

Bridge::Bridge(std::filesystem::path folder, Options options) : folder_(std::move(folder)), options_(options) {}

Bridge::~Bridge() { close(std::nullopt); }

void Bridge::register_migrations(const std::string& url, std::vector<Migration> list) {
  // load reads migrations_ under this same mutex. Registering a URL again replaces its list, and a
  // database already loaded is not migrated by it.
  std::lock_guard lock(load_mutex_);
  migrations_[url] = std::move(list);
}

std::shared_ptr<DatabaseWorker> Bridge::find(const std::string& url) const {
  // The returned copy keeps the worker object alive after close drops it from the map; submitting
  // to it then just returns false.
  std::lock_guard lock(lookup_mutex_);
  auto it = databases_.find(url);
  return it == databases_.end() ? nullptr : it->second;
}

bool Bridge::is_loaded(const std::string& url) const { return find(url) != nullptr; }

Outcome Bridge::load(const std::string& url) {
  auto name = database_file_name(url);
  if (!name) return Outcome::error("invalid connection url: " + url);
  // Held through opening and migrating, so a second load of the same URL waits, finds the first
  // one's worker and answers success.
  std::lock_guard load_lock(load_mutex_);
  if (find(url)) return Outcome::ok(url);
  std::shared_ptr<DatabaseWorker> worker;
  try {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) return Outcome::error("unable to create the database folder " + folder_.string() + ": " + ec.message());
    // The constructor returns once the file is open, or throws. Migrations run before the worker
    // enters the map, so no call meets a half-migrated database; if one fails, the worker is
    // dropped and the URL stays unloaded.
    worker = std::make_shared<DatabaseWorker>(folder_ / *name);
    if (auto it = migrations_.find(url); it != migrations_.end())
      worker->run([&](Connection& c) { apply_migrations(c, it->second); });
  } catch (const std::exception& e) {
    return Outcome::error(e.what());
  }
  std::lock_guard lookup(lookup_mutex_);
  databases_[url] = std::move(worker);
  return Outcome::ok(url);
}

Outcome Bridge::close(const std::optional<std::string>& url) {
  std::vector<std::pair<std::string, std::shared_ptr<DatabaseWorker>>> closing;
  {
    // The entries are copied out so that the map is not locked while a batch is awaited below.
    std::lock_guard lookup(lookup_mutex_);
    if (url) {
      auto it = databases_.find(*url);
      if (it == databases_.end()) return Outcome::error(not_loaded(*url));
      closing.emplace_back(*it);
    } else {
      closing.assign(databases_.begin(), databases_.end());
    }
  }
  bool closed_any = false;
  for (auto& [name, worker] : closing) {
    // A batch running on this database ends first; the page's calls still reach it meanwhile.
    std::unique_lock batches(worker->batch_lock());
    {
      // The worker is compared as well as the name: after another close and a load, the URL may
      // belong to a new worker, which must stay. Erasing before closing makes new calls fail as
      // not loaded while queued ones finish.
      std::lock_guard lookup(lookup_mutex_);
      auto it = databases_.find(name);
      if (it == databases_.end() || it->second != worker) continue;  // closed by another call meanwhile
      databases_.erase(it);
    }
    worker->close();  // finishes what was queued
    closed_any = true;
  }
  // Closing everything succeeds even when nothing was loaded; only a named database can be
  // missing.
  if (url && !closed_any) return Outcome::error(not_loaded(*url));
  return Outcome::ok(true);
}

void Bridge::submit(const std::string& url, DatabaseWorker::Job job, const Responder& responder) {
  auto worker = find(url);
  // A refused job is dropped without running, so this is the only answer its caller gets.
  if (!worker || !worker->submit(std::move(job))) responder.fail(not_loaded(url));
}

StatementLimit Bridge::page_limit() const {
  return StatementLimit{options_.statement_deadline, options_.answer_bytes, pages_, pages_->current()};
}

void Bridge::execute(const std::string& url, std::string query, Json values, const Responder& responder) {
  // The job owns its query and values because this call returns before it runs. The limit is taken
  // here, not on the worker, so a job still queued when the page changes stays tied to the old
  // page.
  submit(
      url,
      [query = std::move(query), values = std::move(values), limit = page_limit(), responder](Connection& c) {
        answer_from(responder, [&] {
          auto done = sql::execute(c, query, values, BindRules::Page, &limit);
          return Json::array({done.rows_affected, done.last_insert_id});
        });
      },
      responder);
}

void Bridge::select(const std::string& url, std::string query, Json values, const Responder& responder) {
  submit(
      url,
      [query = std::move(query), values = std::move(values), limit = page_limit(), responder](Connection& c) {
        answer_text_from(responder, [&] { return sql::select_json(c, query, values, &limit); });
      },
      responder);
}

void Bridge::batch(const std::string& url, Json statements, const Responder& responder) {
  submit(
      url,
      [statements = std::move(statements), limit = page_limit(), responder](Connection& c) {
        answer_text_from(responder, [&] { return sql::run_batch(c, statements, BindRules::Page, &limit); });
      },
      responder);
}

Outcome Bridge::run_batch(const std::string& url, const Json& statements) {
  auto worker = find(url);
  if (!worker) return Outcome::error("Wallet database is not loaded");
  // Held until the batch has ended, so its database is not closed under it.
  std::shared_lock lock(worker->batch_lock());
  // close needs the batch lock exclusively before it erases a worker, so once this check passes
  // the worker stays until the batch ends.
  if (find(url) != worker) return Outcome::error("Wallet database is not loaded");  // closed meanwhile
  // Shared by the job and the refusal callback, of which the worker calls exactly one. Capturing
  // `statements` by reference is sound because get() below waits for that.
  auto result = std::make_shared<std::promise<Outcome>>();
  auto future = result->get_future();
  const bool queued = worker->submit_outside_transaction(
      [&statements, result, limit = page_limit()](Connection& c) {
        try {
          run_batch_quietly(c, statements, BindRules::Batch, &limit);
          result->set_value(Outcome::ok());
        } catch (const std::exception& e) {
          result->set_value(Outcome::error(e.what()));
        }
      },
      DatabaseWorker::Clock::now() + options_.batch_wait,
      [result](std::string reason) { result->set_value(Outcome::error(std::move(reason))); });
  if (!queued) return Outcome::error("attempted to acquire a connection on a closed pool");
  return future.get();
}

void Bridge::start_page() {
  // Moves first, so that the old page's running statement stops and the worker reaches the
  // rollbacks queued below.
  pages_->next();
  std::lock_guard lock(lookup_mutex_);
  for (const auto& [url, worker] : databases_) {
    // A plain submit, since a job waiting for the transaction to end would never end it. The check
    // runs on the worker after earlier jobs, so it also sees a BEGIN that was still queued.
    worker->submit([](Connection& connection) {
      if (!connection.in_transaction()) return;
      try {
        connection.exec("ROLLBACK");
      } catch (const SqlError&) {
        // The connection stays usable; the page sees the engine's text on its next call.
      }
    });
  }
}

}  // namespace kelvara::sql

#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>

#include "facilities/sql/connection.h"

namespace kelvara::sql {

// Serves one database: one connection, one thread, one queue of jobs in arrival order.
// A transaction that the page begins with separate calls therefore stays on the
// connection that began it.
class DatabaseWorker {
 public:
  using Job = std::function<void(Connection&)>;
  using Clock = std::chrono::steady_clock;

  // Opens `file` on the new thread; throws SqlError when it cannot be opened.
  explicit DatabaseWorker(const std::filesystem::path& file);
  // Runs what is queued, then closes the connection.
  ~DatabaseWorker();
  DatabaseWorker(const DatabaseWorker&) = delete;
  DatabaseWorker& operator=(const DatabaseWorker&) = delete;

  // Queues `job`; false when the worker is closing (the job does not run).
  bool submit(Job job);
  // Queues a job that runs only while the connection is outside a transaction (one the
  // page began waits for its COMMIT or ROLLBACK). When it cannot start by `deadline`, or
  // the worker closes first, `refuse` is called with the reason instead.
  bool submit_outside_transaction(Job job, Clock::time_point deadline, std::function<void(std::string)> refuse);

  // Runs `job` on the worker and waits for it; false when the worker is closing.
  bool run(const Job& job);

  // Stops taking jobs, finishes the queued ones and closes the connection.
  void close();

  // Held shared by each running batch and exclusively by the bridge's close, so closing
  // waits for the batches running on this database (and on no other).
  std::shared_mutex& batch_lock() { return batch_lock_; }

 private:
  struct Entry {
    Job job;
    bool outside_transaction = false;
    Clock::time_point deadline;
    std::function<void(std::string)> refuse;
  };
  void serve(const std::filesystem::path& file);
  bool enqueue(Entry entry);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Entry> queue_;
  bool sleeping_ = false;               // the worker waits on `wake_`
  std::atomic<std::size_t> queued_{0};  // queue_.size(), readable without the lock
  bool closing_ = false;
  bool in_transaction_ = false;  // read by the worker thread only
  std::string open_error_;
  bool opened_ = false;
  std::condition_variable ready_;
  std::shared_mutex batch_lock_;
  std::thread thread_;
};

}  // namespace kelvara::sql

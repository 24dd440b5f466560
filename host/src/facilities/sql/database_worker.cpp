#include "facilities/sql/database_worker.h"

#include <algorithm>
#include <future>
#include <vector>

namespace kelvara::sql {
namespace {
constexpr const char* kClosed = "attempted to acquire a connection on a closed pool";
constexpr const char* kTimedOut = "pool timed out while waiting for an open connection";
constexpr auto kSpin = std::chrono::microseconds(50);
constexpr std::size_t kRunLength = 256;
}  // namespace

DatabaseWorker::DatabaseWorker(const std::filesystem::path& file) {
  thread_ = std::thread([this, file] { serve(file); });
  std::unique_lock lock(mutex_);
  ready_.wait(lock, [&] { return opened_ || !open_error_.empty(); });
  if (!opened_) {
    lock.unlock();
    thread_.join();
    throw SqlError(open_error_);
  }
}

DatabaseWorker::~DatabaseWorker() { close(); }

void DatabaseWorker::close() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

bool DatabaseWorker::enqueue(Entry entry) {
  bool wake;
  {
    std::lock_guard lock(mutex_);
    if (closing_) return false;
    queue_.push_back(std::move(entry));
    queued_.store(queue_.size(), std::memory_order_release);
    wake = sleeping_;
  }
  if (wake) wake_.notify_one();
  return true;
}

bool DatabaseWorker::submit(Job job) { return enqueue(Entry{std::move(job), false, {}, {}}); }

bool DatabaseWorker::submit_outside_transaction(Job job, Clock::time_point deadline,
                                                std::function<void(std::string)> refuse) {
  return enqueue(Entry{std::move(job), true, deadline, std::move(refuse)});
}

bool DatabaseWorker::run(const Job& job) {
  std::promise<void> done;
  if (!submit([&](Connection& c) {
        try {
          job(c);
          done.set_value();
        } catch (...) {
          done.set_exception(std::current_exception());
        }
      }))
    return false;
  done.get_future().get();
  return true;
}

void DatabaseWorker::serve(const std::filesystem::path& file) {
  std::unique_ptr<Connection> connection;
  {
    std::string error;
    try {
      connection = std::make_unique<Connection>(file);
    } catch (const std::exception& e) {
      error = e.what();
    }
    std::lock_guard lock(mutex_);
    if (connection)
      opened_ = true;
    else
      open_error_ = error.empty() ? "unable to open database file" : error;
    ready_.notify_all();
    if (!connection) return;
  }

  std::unique_lock lock(mutex_);
  for (;;) {
    // The first job that may run now: any job outside a transaction, inside one only a
    // job that is not waiting for it to end. Plain jobs queued right behind it come
    // along, so a run of calls costs one lock hand-off.
    auto it = queue_.begin();
    while (it != queue_.end() && it->outside_transaction && in_transaction_) ++it;
    if (it != queue_.end()) {
      std::vector<Entry> run;
      run.push_back(std::move(*it));
      auto end = std::next(it);
      // Only when no waiting batch was passed over: it runs as soon as the transaction ends.
      if (!run.front().outside_transaction && it == queue_.begin())
        while (end != queue_.end() && !end->outside_transaction && run.size() < kRunLength) {
          run.push_back(std::move(*end));
          ++end;
        }
      queue_.erase(it, end);
      queued_.store(queue_.size(), std::memory_order_release);
      lock.unlock();
      for (auto& entry : run) {
        try {
          entry.job(*connection);
        } catch (...) {
          // a job answers its own failures; nothing may end the worker
        }
      }
      run.clear();
      in_transaction_ = connection->in_transaction();
      // Calls tend to come in runs: wait a moment for the next before going to sleep.
      const auto spin_until = Clock::now() + kSpin;
      while (queued_.load(std::memory_order_acquire) == 0 && Clock::now() < spin_until) std::this_thread::yield();
      lock.lock();
      continue;
    }
    // Every queued job waits for the page's transaction to end: refuse those whose time
    // is up (all of them when closing) and sleep until the next deadline.
    const auto now = Clock::now();
    const char* reason = closing_ ? kClosed : kTimedOut;
    std::vector<std::function<void(std::string)>> refused;
    auto next_deadline = Clock::time_point::max();
    for (auto w = queue_.begin(); w != queue_.end();) {
      if (closing_ || w->deadline <= now) {
        refused.push_back(std::move(w->refuse));
        w = queue_.erase(w);
      } else {
        next_deadline = std::min(next_deadline, w->deadline);
        ++w;
      }
    }
    if (!refused.empty()) {
      lock.unlock();
      for (auto& refuse : refused) refuse(reason);
      lock.lock();
      queued_.store(queue_.size(), std::memory_order_release);
      continue;
    }
    if (closing_) break;
    const std::size_t seen = queue_.size();
    sleeping_ = true;
    auto woken = [&] { return closing_ || queue_.size() != seen; };
    if (next_deadline == Clock::time_point::max())
      wake_.wait(lock, woken);
    else
      wake_.wait_until(lock, next_deadline, woken);
    sleeping_ = false;
  }
  lock.unlock();
  connection.reset();  // an unfinished transaction is rolled back
}

}  // namespace kelvara::sql

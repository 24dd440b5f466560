/*
 * Gives queued tasks to waiting workers or starts new threads for them. One mutex guards the
 * queue, the idle count and the stop flag. Destruction signals the workers without waiting for
 * them, and they still empty the queue before they stop.
 */
#include "platform/task_runtime.h"

#include <thread>
#include <utility>

namespace kelvara {

TaskRuntime::TaskRuntime(std::chrono::milliseconds idle_timeout) : shared_(std::make_shared<Shared>()) {
  shared_->idle_timeout = idle_timeout;
}

TaskRuntime::~TaskRuntime() {
  std::lock_guard lock(shared_->mutex);
  shared_->stopping = true;
  shared_->wake.notify_all();
}

void TaskRuntime::spawn(std::function<void()> task) {
  bool need_worker = false;
  {
    std::lock_guard lock(shared_->mutex);
    // A notified worker counts as idle until it has the mutex again. With one idle worker and one
    // task already queued, this makes two, 1 >= 2 fails and a new thread starts.
    shared_->queue.push_back(std::move(task));
    // Every queued task needs a waiting worker of its own, or a new one.
    if (std::cmp_greater_equal(shared_->idle, shared_->queue.size())) {
      shared_->wake.notify_one();
    } else {
      need_worker = true;
    }
  }
  if (need_worker) std::thread(worker, shared_).detach();
}

void TaskRuntime::worker(std::shared_ptr<Shared> shared) {
  std::unique_lock lock(shared->mutex);
  for (;;) {
    if (!shared->queue.empty()) {
      auto task = std::move(shared->queue.front());
      shared->queue.pop_front();
      // Tasks run unlocked, so they can call spawn themselves.
      lock.unlock();
      task();
      lock.lock();
      continue;
    }
    if (shared->stopping) return;
    ++shared->idle;
    bool woke =
        shared->wake.wait_for(lock, shared->idle_timeout, [&] { return !shared->queue.empty() || shared->stopping; });
    --shared->idle;
    // The mutex is held from the last queue check to this return, so no task can slip in unseen.
    if (!woke) return;
  }
}

}  // namespace kelvara

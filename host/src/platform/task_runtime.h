#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace kelvara {

// Runs tasks on worker threads. Workers are created on demand when none is idle, so a
// task that blocks (a network wait, a folder walk) never holds others back; idle workers
// end after a while. Workers are detached and share the queue's state, so a task that
// outlives the runtime (the process is exiting) stays safe.
class TaskRuntime {
 public:
  explicit TaskRuntime(std::chrono::milliseconds idle_timeout = std::chrono::seconds(30));
  ~TaskRuntime();
  TaskRuntime(const TaskRuntime&) = delete;
  TaskRuntime& operator=(const TaskRuntime&) = delete;

  void spawn(std::function<void()> task);
  // Same pool; named apart for work that waits on the disk or a socket for long.
  void spawn_blocking(std::function<void()> task) { spawn(std::move(task)); }

 private:
  struct Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> queue;
    int idle = 0;
    bool stopping = false;
    std::chrono::milliseconds idle_timeout;
  };
  static void worker(std::shared_ptr<Shared> shared);
  std::shared_ptr<Shared> shared_;
};

}  // namespace kelvara

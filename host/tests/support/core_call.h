/*
 * Builds a host core inside the test process and makes its calls synchronous. The calling thread
 * waits on a slot that the responder fills, from whichever thread it runs on, and a timeout comes
 * back as an error Outcome.
 */
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "app/host_core.h"
#include "support/temp_dir.h"

namespace kelvara::testing {

// Dispatches one call on an in-process core and waits for its answer (from any thread).
inline Outcome call_core(HostCore& core, const std::string& name, const Json& args,
                         std::chrono::seconds timeout = std::chrono::seconds(15)) {
  struct Slot {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<Outcome> outcome;
  };
  // Shared with the responder, so an answer that comes after the timeout still writes to live
  // memory.
  auto slot = std::make_shared<Slot>();
  core.dispatcher.dispatch(Call{name, args, "main", Responder([slot](Outcome o) {
                                  std::lock_guard lock(slot->mutex);
                                  slot->outcome = std::move(o);
                                  slot->done.notify_all();
                                })});
  // Locked only after the dispatch, since a responder called during it takes the same mutex.
  std::unique_lock lock(slot->mutex);
  if (!slot->done.wait_for(lock, timeout, [&] { return slot->outcome.has_value(); }))
    return Outcome::error("test: no answer in time");
  return *slot->outcome;
}

// A core over fresh configuration and data folders.
struct TestCore {
  // Declared before the core, so the core is destroyed first.
  TempDir dir;
  std::unique_ptr<HostCore> core;
  TestCore() {
    AppPaths paths;
    paths.config_dir = dir / "config";
    paths.data_dir = dir / "data";
    paths.executable = dir / "bin" / "kelvara";
    std::string error;
    core = build_host_core(paths, error);
    // Throws, so a TestCore that exists has a core and call() need not check for null.
    if (!core) throw std::runtime_error("cannot build the host core: " + error);
  }
  Outcome call(const std::string& name, const Json& args) { return call_core(*core, name, args); }
};

}  // namespace kelvara::testing

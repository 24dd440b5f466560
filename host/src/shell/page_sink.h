#pragma once

#include <cstdint>
#include <string>

#include "platform/json.h"

namespace kelvara {

// Where the host's messages to the page go: the window, or the test harness.
class PageSink {
 public:
  virtual ~PageSink() = default;
  // Calls the page's registered callback `id` with `payload`. Safe from any thread.
  virtual void run_callback(std::uint64_t id, const Json& payload) = 0;
  // Told of every event the host emits, listened to or not.
  virtual void event_emitted(const std::string& /*name*/, const Json& /*payload*/) {}
};

}  // namespace kelvara

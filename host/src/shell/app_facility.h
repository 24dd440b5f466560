#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "shell/facility.h"

namespace kelvara {

// "plugin:app|*": the application's identity, and the registry of app-level listeners
// (no app-level event exists on this platform, so registered handlers are never called).
class AppFacility : public Facility {
 public:
  bool handle(const std::string& command, const Json& args, const Responder& responder) override;

 private:
  struct Listener {
    std::string event;
    std::uint64_t handler;
  };
  std::mutex mutex_;
  std::vector<Listener> listeners_;
};

}  // namespace kelvara

#pragma once

#include <map>
#include <memory>
#include <string>

#include "shell/responder.h"

namespace kelvara {

// One built-in facility ("plugin:<name>|<command>"). Calls arrive on the main thread;
// a facility answers through the responder, now or later from any thread.
class Facility {
 public:
  virtual ~Facility() = default;
  // Returns false when the facility has no such command (the caller answers).
  virtual bool handle(const std::string& command, const Json& args, const Responder& responder) = 0;
};

class FacilityRouter {
 public:
  void add(const std::string& plugin, std::shared_ptr<Facility> facility) { facilities_[plugin] = std::move(facility); }
  Facility* find(const std::string& plugin) const {
    auto it = facilities_.find(plugin);
    return it == facilities_.end() ? nullptr : it->second.get();
  }

 private:
  std::map<std::string, std::shared_ptr<Facility>> facilities_;
};

}  // namespace kelvara

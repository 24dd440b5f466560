/*
 * Declares two handlers that turn page calls into operations on the event hub and the resource
 * table, both reached through the AppHandle.
 */
#pragma once

#include "shell/app_handle.h"
#include "shell/facility.h"

namespace kelvara {

// "plugin:event|listen/unlisten/emit/emit_to" and "plugin:resources|close".
class EventFacility : public Facility {
 public:
  explicit EventFacility(AppHandle& app) : app_(app) {}
  bool handle(const std::string& command, const Json& args, const Responder& responder) override;

 private:
  // Held by reference and not owned, so the AppHandle must outlive the facility.
  AppHandle& app_;
};

class ResourcesFacility : public Facility {
 public:
  explicit ResourcesFacility(AppHandle& app) : app_(app) {}
  bool handle(const std::string& command, const Json& args, const Responder& responder) override;

 private:
  AppHandle& app_;
};

}  // namespace kelvara

/*
 * Answers questions about the application's identity from build constants and keeps the list of
 * registered listeners. The return value says whether the command is known, not whether it
 * succeeded.
 */
#include "shell/app_facility.h"

#include <algorithm>

#include "build_settings.h"
#include "shell/facility_args.h"

namespace kelvara {

bool AppFacility::handle(const std::string& command, const Json& args, const Responder& responder) {
  if (command == "name") {
    responder.ok(build::kProductName);
  } else if (command == "version" || command == "shell_version") {
    responder.ok(build::kVersion);
  } else if (command == "identifier") {
    responder.ok(build::kIdentifier);
  } else if (command == "bundle_type") {
    responder.ok(nullptr);  // not installed from a package bundle
  } else if (command == "register_listener" || command == "remove_listener") {
    FacilityArgs a(args, responder);
    auto event = a.text("event");
    auto handler = a.id("handler");
    // Still true, as the command is known; false would make the dispatcher add its "not supported"
    // failure.
    if (!event || !handler) return true;
    // Registering a pair twice stores it twice, and one removal erases both. Removing an unknown
    // pair succeeds as well.
    std::lock_guard lock(mutex_);
    if (command == "register_listener")
      listeners_.push_back({*event, *handler});
    else
      std::erase_if(listeners_, [&](const Listener& l) { return l.event == *event && l.handler == *handler; });
    responder.ok();
  } else {
    return false;
  }
  return true;
}

}  // namespace kelvara

#include "app/host_core.h"

#include "shell/event_facility.h"

namespace kelvara {

HostCore::HostCore(AppPaths paths) { app.paths = std::move(paths); }

std::unique_ptr<HostCore> build_host_core(AppPaths paths, std::string& error) {
  auto core = std::make_unique<HostCore>(std::move(paths));
  core->facilities.add("event", std::make_shared<EventFacility>(core->app));
  core->facilities.add("resources", std::make_shared<ResourcesFacility>(core->app));
  error.clear();
  return core;
}

}  // namespace kelvara

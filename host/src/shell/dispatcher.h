#pragma once

#include <string>

#include "shell/app_handle.h"
#include "shell/facility.h"
#include "shell/responder.h"

namespace kelvara {

// One call from the page. The transport has already checked that it comes from the
// application's own page; `window` is the label of the window that sent it.
struct Call {
  std::string name;
  Json args;
  std::string window;
  Responder responder;
};

// Routes a call: facility commands ("plugin:...") pass the permission grant first;
// every other name goes to the command registry.
class Dispatcher {
 public:
  Dispatcher(AppHandle& app, FacilityRouter& facilities) : app_(app), facilities_(facilities) {}
  void dispatch(const Call& call);

 private:
  void dispatch_facility(const Call& call);
  AppHandle& app_;
  FacilityRouter& facilities_;
};

}  // namespace kelvara

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/app_handle.h"
#include "shell/dispatcher.h"
#include "shell/facility.h"

namespace kelvara {

// The transport-neutral host: the application handle, the facilities and the dispatch.
// The window and the test harness each drive one.
struct HostCore {
  explicit HostCore(AppPaths paths);
  HostCore(const HostCore&) = delete;
  HostCore& operator=(const HostCore&) = delete;

  AppHandle app;
  FacilityRouter facilities;
  Dispatcher dispatcher{app, facilities};
};

// The databases the bridge opens (and migrates) while the core is built.
inline const std::vector<std::string> kDefaultSqlPreload{"sqlite:quorvel.db"};

// Builds the core with every facility that needs no window. Fails with the error text
// when a facility cannot start (the base database's migrations among them).
std::unique_ptr<HostCore> build_host_core(AppPaths paths, std::string& error,
                                          const std::vector<std::string>& sql_preload = kDefaultSqlPreload);

}  // namespace kelvara

#pragma once

#include "shell/app_handle.h"
#include "shell/facility.h"

namespace kelvara::sql {

// "plugin:sql|load/execute/select/close" over the application's database bridge. Nothing
// runs on the calling thread: load and close run as tasks, statements on the database's
// worker.
class SqlFacility : public Facility {
 public:
  explicit SqlFacility(AppHandle& app) : app_(app) {}
  bool handle(const std::string& command, const Json& args, const Responder& responder) override;

 private:
  AppHandle& app_;
};

}  // namespace kelvara::sql

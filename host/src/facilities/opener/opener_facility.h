#pragma once

#include "shell/app_handle.h"
#include "shell/facility.h"

namespace kelvara::opener {

// "plugin:opener|open_url" {url, with} and "plugin:opener|reveal_item_in_dir" {paths}.
// Both run on the task runtime, so a slow desktop never stalls the window.
class OpenerFacility : public Facility {
 public:
  explicit OpenerFacility(AppHandle& app) : app_(app) {}
  bool handle(const std::string& command, const Json& args, const Responder& responder) override;

 private:
  void open_url(const Json& args, const Responder& responder);
  void reveal_item_in_dir(const Json& args, const Responder& responder);
  AppHandle& app_;
};

}  // namespace kelvara::opener

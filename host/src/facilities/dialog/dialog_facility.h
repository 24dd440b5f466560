#pragma once

#include "shell/app_handle.h"
#include "shell/facility.h"

namespace kelvara::dialog {

// "plugin:dialog|open" {options}: the window's single-folder chooser. Answers the chosen
// path, or null when the user cancels, once the chooser closes.
class DialogFacility : public Facility {
 public:
  explicit DialogFacility(AppHandle& app) : app_(app) {}
  bool handle(const std::string& command, const Json& args, const Responder& responder) override;

 private:
  AppHandle& app_;
};

}  // namespace kelvara::dialog

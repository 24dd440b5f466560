#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "shell/app_handle.h"
#include "shell/facility.h"

namespace kelvara::updater {

struct UpdaterConfig {
  std::string endpoint;       // address of the release manifest (https)
  std::string pubkey;         // Base64 of the minisign public-key block
  std::string extra_ca_file;  // trusted besides the system's (empty: the build's setting)
  std::string current_version;
  std::filesystem::path executable;  // the file an install replaces
  std::chrono::milliseconds manifest_timeout{std::chrono::seconds(30)};
  std::chrono::milliseconds download_timeout{std::chrono::minutes(30)};

  // The build's endpoint, key, version and CA setting; the running executable.
  static UpdaterConfig from_build(const AppPaths& paths);
};

// "plugin:updater|check/download/install/download_and_install": finds a newer release in
// the manifest, downloads it with progress over the page's channel, checks its minisign
// signature before keeping it, and installs it by replacing the executable atomically.
// Network and disk work runs on the task runtime.
class UpdaterFacility : public Facility {
 public:
  UpdaterFacility(AppHandle& app, UpdaterConfig config);
  bool handle(const std::string& command, const Json& args, const Responder& responder) override;

 private:
  void check(const Json& args, const Responder& responder);
  void download(const Json& args, const Responder& responder, bool install);
  void install(const Json& args, const Responder& responder);

  AppHandle& app_;
  std::shared_ptr<const UpdaterConfig> config_;
  std::shared_ptr<std::mutex> install_mutex_ = std::make_shared<std::mutex>();
};

}  // namespace kelvara::updater

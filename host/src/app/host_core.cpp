#include "app/host_core.h"

#include "facilities/dialog/dialog_facility.h"
#include "facilities/opener/gio_url_opener.h"
#include "facilities/opener/opener_facility.h"
#include "facilities/sql/base_migrations.h"
#include "facilities/sql/bridge.h"
#include "facilities/sql/sql_facility.h"
#include "facilities/updater/updater_facility.h"
#include "shell/app_facility.h"
#include "shell/event_facility.h"
#include "shell/path_facility.h"

namespace kelvara {

HostCore::HostCore(AppPaths paths) { app.paths = std::move(paths); }

// The build order: the command registry (the dispatcher's fallback for every name that
// is not a facility command), the core facilities, the opener, the dialog, the updater,
// and last the database bridge, which preloads (and migrates) the base database.
std::unique_ptr<HostCore> build_host_core(AppPaths paths, std::string& error,
                                          const std::vector<std::string>& sql_preload) {
  auto core = std::make_unique<HostCore>(std::move(paths));
  core->facilities.add("app", std::make_shared<AppFacility>());
  core->facilities.add("path", std::make_shared<PathFacility>(core->app.paths));
  core->facilities.add("event", std::make_shared<EventFacility>(core->app));
  core->facilities.add("resources", std::make_shared<ResourcesFacility>(core->app));
  core->app.opener = std::make_shared<opener::GioUrlOpener>();
  core->facilities.add("opener", std::make_shared<opener::OpenerFacility>(core->app));
  core->facilities.add("dialog", std::make_shared<dialog::DialogFacility>(core->app));
  core->facilities.add("updater", std::make_shared<updater::UpdaterFacility>(
                                      core->app, updater::UpdaterConfig::from_build(core->app.paths)));

  core->app.sql = std::make_shared<sql::Bridge>(core->app.paths.config_dir);
  core->app.sql->register_migrations(sql::kBaseDatabaseUrl, sql::base_migrations());
  for (const auto& url : sql_preload) {
    Outcome loaded = core->app.sql->load(url);
    if (!loaded.is_ok()) {
      error = loaded.error();
      return nullptr;
    }
  }
  core->facilities.add("sql", std::make_shared<sql::SqlFacility>(core->app));
  error.clear();
  return core;
}

}  // namespace kelvara

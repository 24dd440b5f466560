#include "app/run.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/app_context.h"
#include "app/fatal.h"
#include "app/host_core.h"
#include "build_settings.h"
#include "platform/process.h"
#include "webview/main_window.h"

namespace kelvara {
namespace {

// Ends the process the way closing the window does: the window and its web view go
// first (their processes end with them), then the process exits with code 0. Committed
// database transactions are already on disk; running tasks end with the process.
[[noreturn]] void exit_application(HostCore& core, std::unique_ptr<webview::MainWindow>& window) {
  core.app.events.attach(nullptr);
  window.reset();
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace

int run(int argc, char** argv) {
  AppPaths paths = default_app_paths(argc, argv);
  const bool automation = std::find(paths.args.begin(), paths.args.end(), "--automation") != paths.args.end();

  // The command registry, the core facilities, opener, dialog, updater and the database
  // bridge with the base database's migrations.
  std::string error;
  std::unique_ptr<HostCore> core = build_host_core(paths, error);
  if (!core) fatal_stop("error while running the application: " + error);

  // The generated application context, on its own 8 MiB thread.
  const AppContext context = build_app_context_on_thread();

  // The application: the window with the embedded page, then the event loop.
  g_set_prgname("kelvara");
  g_set_application_name(context.product_name.c_str());
  if (!gtk_init_check(&argc, &argv)) fatal_stop("error while running the application: cannot open the display");
  auto window = std::make_unique<webview::MainWindow>(context, *core, automation);

  // restart_app: the new process starts first; only then does this one end.
  core->app.restart = [&core = *core, &window, paths] {
    return restart_process(paths.executable, paths.args, [&] { exit_application(core, window); });
  };

  gtk_main();
  exit_application(*core, window);
}

}  // namespace kelvara

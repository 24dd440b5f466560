/*
 * Starts programs through GLib and reports failure as text, with an empty optional for success. A
 * restart builds on the same start and runs the clean-up after it, so the old and new processes
 * exist side by side for a moment.
 */
#include "platform/process.h"

#include <glib.h>

namespace kelvara {

std::optional<std::string> spawn_detached(const std::filesystem::path& program, const std::vector<std::string>& args) {
  // The first entry is both the file to run and the child's argv[0]. The default flags do no PATH
  // search, so it must be a path.
  std::vector<std::string> argv_text{program.string()};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(argv_text.size() + 1);
  // Pointers are taken once argv_text is complete, since a growing vector could move its strings.
  for (auto& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  GError* error = nullptr;
  // Without G_SPAWN_DO_NOT_REAP_CHILD GLib reaps the child itself; exec failures are
  // reported here, synchronously.
  if (!g_spawn_async(nullptr, argv.data(), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, &error)) {
    std::string message = "could not start " + program.string() + ": " + (error ? error->message : "unknown error");
    g_clear_error(&error);
    return message;
  }
  return std::nullopt;
}

std::optional<std::string> restart_process(const std::filesystem::path& program, const std::vector<std::string>& args,
                                           const std::function<void()>& finish) {
  if (auto error = spawn_detached(program, args)) return error;
  finish();
  return std::nullopt;
}

}  // namespace kelvara

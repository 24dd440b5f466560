// kelvara-harness: drives the host core over JSON lines on stdin/stdout, without a window.
//   in:  {"id":1,"cmd":"plugin:sql|load","args":{...}}        ("window" defaults to "main")
//   out: {"id":1,"ok":<value>} | {"id":1,"err":"text"}
//        {"callback":<id>,"payload":<value>}                  a page callback (events, channels)
//        {"event":"name","payload":<value>}                   every event the host emits
// Options (tests point the updater at a loopback server and a file of their own, and give
// each simulated device its own machine id):
//   --update-endpoint URL  --update-ca-file FILE  --update-pubkey KEY  --update-target FILE
//   --machine-id-file FILE
#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>

#include "app/host_core.h"
#include "facilities/updater/updater_facility.h"
#include "harness/request_line.h"
#include "platform/machine_id.h"

namespace {

std::mutex out_mutex;

void write_line(const kelvara::Json& line) {
  std::string text = line.dump(-1, ' ', false, kelvara::Json::error_handler_t::replace);
  std::lock_guard lock(out_mutex);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// An answer already written as JSON text goes out as it is.
void write_answer_text(const kelvara::Json& id, const std::string& answer) {
  std::string text = R"({"id":)" + id.dump() + R"(,"ok":)";
  std::lock_guard lock(out_mutex);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fwrite(answer.data(), 1, answer.size(), stdout);
  std::fputs("}\n", stdout);
  std::fflush(stdout);
}

class StdoutSink : public kelvara::PageSink {
 public:
  void run_callback(std::uint64_t id, const kelvara::Json& payload) override {
    write_line({{"callback", id}, {"payload", payload}});
  }
  void event_emitted(const std::string& name, const kelvara::Json& payload) override {
    write_line({{"event", name}, {"payload", payload}});
  }
};

// Applies the options; false (with a message) on an unknown option.
bool apply_options(int argc, char** argv, kelvara::HostCore& core) {
  auto config = kelvara::updater::UpdaterConfig::from_build(core.app.paths);
  bool changed = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    std::string* field = option == "--update-endpoint"  ? &config.endpoint
                         : option == "--update-ca-file" ? &config.extra_ca_file
                         : option == "--update-pubkey"  ? &config.pubkey
                                                        : nullptr;
    const bool target = option == "--update-target";
    const bool machine_id = option == "--machine-id-file";
    if ((!field && !target && !machine_id) || i + 1 >= argc) {
      std::fprintf(stderr, "kelvara-harness: unknown option or missing value: %s\n", option.c_str());
      return false;
    }
    if (machine_id) {
      kelvara::use_machine_id_file(argv[++i]);
      continue;
    }
    if (target)
      config.executable = argv[++i];
    else
      *field = argv[++i];
    changed = true;
  }
  if (changed) core.facilities.add("updater", std::make_shared<kelvara::updater::UpdaterFacility>(core.app, config));
  return true;
}

}  // namespace

// The JSON built here has shapes nlohmann never refuses; what remains is running out of memory.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  std::string error;
  auto core = kelvara::build_host_core(kelvara::default_app_paths(argc, argv), error);
  if (!core) {
    std::fprintf(stderr, "error while starting the host: %s\n", error.c_str());
    return 1;
  }
  if (!apply_options(argc, argv, *core)) return 2;
  core->app.events.attach(std::make_shared<StdoutSink>());
  core->app.restart = [] { return std::optional<std::string>("restart is not available in the harness"); };

  // Lines are read from cin's own buffer, not a character at a time through stdio.
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.empty()) continue;
    auto read = kelvara::harness::read_request_line(line);
    if (auto* error = std::get_if<std::string>(&read)) {
      write_line({{"id", nullptr}, {"err", *error}});
      continue;
    }
    auto& request = std::get<kelvara::harness::Request>(read);
    kelvara::Call call{std::move(request.cmd), std::move(request.args), std::move(request.window),
                       kelvara::Responder([id = std::move(request.id)](const kelvara::Outcome& outcome) {
                         if (const std::string* text = outcome.json_text())
                           write_answer_text(id, *text);
                         else if (outcome.is_ok())
                           write_line({{"id", id}, {"ok", outcome.value()}});
                         else
                           write_line({{"id", id}, {"err", outcome.error()}});
                       })};
    core->dispatcher.dispatch(call);
  }
  std::fflush(stdout);
  std::_Exit(0);  // pending tasks end with the process
}

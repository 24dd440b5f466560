#pragma once

#include <gio/gio.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/json.h"
#include "support/temp_dir.h"

namespace kelvara::testing {

// The real kelvara-harness as a child process, with extra environment variables.
// Configuration and data folders are fresh unless `env` names others. Calls are JSON
// lines; every line the harness writes is kept for inspection.
class HarnessProcess {
 public:
  explicit HarnessProcess(const std::map<std::string, std::string>& env = {}) {
    GSubprocessLauncher* launcher =
        g_subprocess_launcher_new(GSubprocessFlags(G_SUBPROCESS_FLAGS_STDIN_PIPE | G_SUBPROCESS_FLAGS_STDOUT_PIPE));
    g_subprocess_launcher_setenv(launcher, "XDG_CONFIG_HOME", (home_ / "config").c_str(), TRUE);
    g_subprocess_launcher_setenv(launcher, "XDG_DATA_HOME", (home_ / "data").c_str(), TRUE);
    for (const auto& [name, value] : env) g_subprocess_launcher_setenv(launcher, name.c_str(), value.c_str(), TRUE);
    GError* error = nullptr;
    process_ = g_subprocess_launcher_spawn(launcher, &error, KELVARA_HARNESS_PATH, nullptr);
    g_object_unref(launcher);
    if (!process_) throw std::runtime_error(std::string("cannot start the harness: ") + error->message);
    reader_ = std::thread([this] { read_lines(); });
  }
  ~HarnessProcess() {
    g_output_stream_close(g_subprocess_get_stdin_pipe(process_), nullptr, nullptr);
    g_subprocess_wait(process_, nullptr, nullptr);
    reader_.join();
    g_object_unref(process_);
  }
  HarnessProcess(const HarnessProcess&) = delete;
  HarnessProcess& operator=(const HarnessProcess&) = delete;

  // Sends a call and waits for its answer line ({"id","ok"} or {"id","err"}).
  Json call(const std::string& cmd, const Json& args, std::chrono::seconds timeout = std::chrono::seconds(15)) {
    const int id = next_id_++;
    send_line(Json{{"id", id}, {"cmd", cmd}, {"args", args}}.dump());
    auto answer = wait_for([id](const Json& l) { return l.value("id", Json()) == id; }, timeout);
    return answer.value_or(Json{{"id", id}, {"err", "test: no answer from the harness in time"}});
  }

  // Writes one request line as given (a line feed is added).
  void send_line(std::string line) {
    line += "\n";
    g_output_stream_write_all(g_subprocess_get_stdin_pipe(process_), line.data(), line.size(), nullptr, nullptr,
                              nullptr);
  }

  // Waits for a line the harness wrote (earlier or later) that satisfies `match`.
  template <class Match>
  std::optional<Json> wait_for(Match match, std::chrono::seconds timeout = std::chrono::seconds(15)) {
    std::unique_lock lock(mutex_);
    std::optional<Json> found;
    changed_.wait_for(lock, timeout, [&] {
      for (const auto& l : lines_)
        if (match(l)) {
          found = l;
          return true;
        }
      return closed_;
    });
    return found;
  }

  // The `index`-th line the harness wrote (from 0), waiting for it; nothing when the harness
  // ended or time ran out first.
  std::optional<Json> line_at(std::size_t index, std::chrono::seconds timeout = std::chrono::seconds(15)) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, timeout, [&] { return lines_.size() > index || closed_; });
    if (lines_.size() > index) return lines_[index];
    return std::nullopt;
  }

  std::deque<Json> lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  void read_lines() {
    GDataInputStream* in = g_data_input_stream_new(g_subprocess_get_stdout_pipe(process_));
    while (gchar* line = g_data_input_stream_read_line(in, nullptr, nullptr, nullptr)) {
      Json parsed = Json::parse(line, nullptr, false);
      g_free(line);
      std::lock_guard lock(mutex_);
      lines_.push_back(std::move(parsed));
      changed_.notify_all();
    }
    g_object_unref(in);
    std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_all();
  }

  TempDir home_;
  GSubprocess* process_ = nullptr;
  std::thread reader_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Json> lines_;
  bool closed_ = false;
  int next_id_ = 1;
};

}  // namespace kelvara::testing

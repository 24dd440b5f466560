#pragma once

#include <sys/stat.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace kelvara::testing {

// XDG data and configuration folders whose default handler for web, mail and phone
// addresses and for folders is a script that records each address it is started with.
// Give `env()` to a child process; `opened()` lists what the desktop launched.
class RecordingDesktop {
 public:
  RecordingDesktop() {
    const auto script = dir_ / "record-launch";
    write_file(script, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + log_.string() + "'\n");
    ::chmod(script.c_str(), 0755);
    write_file(dir_ / "data" / "applications" / "kelvara-test-recorder.desktop",
               "[Desktop Entry]\nType=Application\nName=Recorder\nNoDisplay=true\nExec=" + script.string() +
                   " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;x-scheme-handler/mailto;"
                   "x-scheme-handler/tel;x-scheme-handler/otpauth;inode/directory;\n");
    std::string defaults = "[Default Applications]\n";
    for (const char* type : {"x-scheme-handler/http", "x-scheme-handler/https", "x-scheme-handler/mailto",
                             "x-scheme-handler/tel", "x-scheme-handler/otpauth", "inode/directory"})
      defaults += std::string(type) + "=kelvara-test-recorder.desktop\n";
    write_file(dir_ / "config" / "mimeapps.list", defaults);
  }

  std::map<std::string, std::string> env() const {
    return {{"XDG_DATA_HOME", (dir_ / "data").string()},
            {"XDG_CONFIG_HOME", (dir_ / "config").string()},
            {"XDG_DATA_DIRS", (dir_ / "no-system-data").string()}};
  }

  // The addresses launched so far, waiting until at least `count` arrived (or 10 s).
  std::vector<std::string> opened(std::size_t count = 0) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<std::string> lines;
    while (true) {
      lines.clear();
      std::string text = read_file(log_);
      for (std::size_t at = 0, nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1)
        lines.push_back(text.substr(at, nl - at));
      if (lines.size() >= count || std::chrono::steady_clock::now() > deadline) return lines;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

 private:
  TempDir dir_;
  std::filesystem::path log_ = dir_ / "launched.log";
};

}  // namespace kelvara::testing

#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "shell/page_sink.h"

namespace kelvara {

// Page listeners of host events, registered through "plugin:event|listen".
class EventHub {
 public:
  void attach(std::shared_ptr<PageSink> sink);
  std::uint32_t listen(const std::string& event, std::uint64_t handler);
  void unlisten(const std::string& event, std::uint32_t event_id);
  void clear();  // the page went away
  // Sends `payload` to every listener of `event`. Safe from any thread.
  void emit(const std::string& event, const Json& payload);
  // Calls the page's callback `id` (a channel's messages). Safe from any thread.
  void run_callback(std::uint64_t id, const Json& payload);

  static bool valid_name(const std::string& event);

 private:
  struct Listener {
    std::string event;
    std::uint32_t id;
    std::uint64_t handler;
  };
  std::mutex mutex_;
  std::shared_ptr<PageSink> sink_;
  std::vector<Listener> listeners_;
  std::uint32_t next_id_ = 1;
};

}  // namespace kelvara

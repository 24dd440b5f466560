#pragma once

#include <cstdint>
#include <optional>

#include "shell/event_hub.h"

namespace kelvara {

// A stream of messages from a command to a page callback, passed as the argument
// "__CHANNEL__:<callback id>". Each message carries its index, so the page can restore
// the order; the end marker carries the index after the last message.
class IpcChannel {
 public:
  // The channel named by `value`, or nothing when it is not a channel argument.
  static std::optional<IpcChannel> from_arg(const Json& value, EventHub& hub);

  void send(Json message);  // {index, message}
  void end();               // {index, end: true}

 private:
  IpcChannel(EventHub& hub, std::uint64_t id) : hub_(&hub), id_(id) {}
  EventHub* hub_;
  std::uint64_t id_;
  std::uint64_t next_index_ = 0;
};

}  // namespace kelvara

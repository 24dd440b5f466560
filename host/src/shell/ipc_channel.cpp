/*
 * Parses a page's channel argument into a callback id and sends numbered messages to that callback
 * through the event hub.
 */
#include "shell/ipc_channel.h"

#include <charconv>
#include <string>
#include <string_view>

namespace kelvara {

std::optional<IpcChannel> IpcChannel::from_arg(const Json& value, EventHub& hub) {
  constexpr std::string_view prefix = "__CHANNEL__:";
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  if (!text.starts_with(prefix) || text.size() == prefix.size()) return std::nullopt;
  std::uint64_t id = 0;
  const char* first = text.data() + prefix.size();
  const char* last = text.data() + text.size();
  // For an unsigned target, from_chars takes digits only, with no sign or space, and reports
  // overflow. "__CHANNEL__:42" gives 42, while "__CHANNEL__:42x" stops before the end and is
  // refused.
  auto [end, ec] = std::from_chars(first, last, id);
  if (ec != std::errc() || end != last) return std::nullopt;
  return IpcChannel(hub, id);
}

void IpcChannel::send(Json message) {
  hub_->run_callback(id_, Json{{"index", next_index_++}, {"message", std::move(message)}});
}

// The counter is not advanced: after messages 0, 1 and 2 the end marker carries 3.
void IpcChannel::end() { hub_->run_callback(id_, Json{{"index", next_index_}, {"end", true}}); }

}  // namespace kelvara

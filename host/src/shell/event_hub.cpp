/*
 * Keeps the page's listeners and carries host events and channel messages to the attached sink.
 * One mutex guards the sink, the listener list and the id counter; sending copies what it needs
 * under the lock and calls the sink after releasing it. Without a sink, messages are dropped, not
 * queued.
 */
#include "shell/event_hub.h"

#include <algorithm>

namespace kelvara {

void EventHub::attach(std::shared_ptr<PageSink> sink) {
  std::lock_guard lock(mutex_);
  sink_ = std::move(sink);
}

std::uint32_t EventHub::listen(const std::string& event, std::uint64_t handler) {
  std::lock_guard lock(mutex_);
  std::uint32_t id = next_id_++;
  listeners_.push_back({event, id, handler});
  return id;
}

void EventHub::unlisten(const std::string& event, std::uint32_t event_id) {
  std::lock_guard lock(mutex_);
  // Both name and id must match; otherwise nothing is removed and no error is raised.
  std::erase_if(listeners_, [&](const Listener& l) { return l.event == event && l.id == event_id; });
}

void EventHub::clear() {
  std::lock_guard lock(mutex_);
  // The id counter keeps running, so a late unlisten from the old page does not hit a new
  // listener.
  listeners_.clear();
}

void EventHub::emit(const std::string& event, const Json& payload) {
  std::shared_ptr<PageSink> sink;
  std::vector<Listener> targets;
  {
    // The mutex is not recursive, so a callback that re-enters the hub would deadlock if it were
    // still held. A listener removed after this copy still receives the current event.
    std::lock_guard lock(mutex_);
    sink = sink_;
    for (const auto& l : listeners_)
      if (l.event == event) targets.push_back(l);
  }
  if (!sink) return;
  sink->event_emitted(event, payload);
  for (const auto& l : targets)
    sink->run_callback(l.handler, Json{{"event", event}, {"id", l.id}, {"payload", payload}});
}

void EventHub::run_callback(std::uint64_t id, const Json& payload) {
  std::shared_ptr<PageSink> sink;
  {
    std::lock_guard lock(mutex_);
    sink = sink_;
  }
  if (sink) sink->run_callback(id, payload);
}

bool EventHub::valid_name(const std::string& event) {
  return !event.empty() && std::all_of(event.begin(), event.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '/' || c == ':' || c == '_';
  });
}

}  // namespace kelvara

/*
 * Joins tokens that arrive in quick succession into fewer events. emit() either sends a token on
 * the caller's thread or adds it to waiting_ and wakes run(), which sends it from timer_ once the
 * interval is over. mutex_ guards the state both threads share and stays locked while emit_ runs,
 * so events leave one at a time and the callback must not call back into this object.
 */
#include "commands/ai/token_coalescer.h"

namespace kelvara::commands {
namespace {
constexpr const char* kTokenEvent = "kelvara-ai-token";
}

TokenCoalescer::TokenCoalescer(Emit emit, std::chrono::milliseconds interval)
    : emit_(std::move(emit)), interval_(interval), timer_([this] { run(); }) {}

TokenCoalescer::~TokenCoalescer() {
  {
    std::lock_guard lock(mutex_);
    try {
      send_waiting();
    } catch (...) {
      // a destructor may not throw: the tokens not sent are lost with the stream
    }
    stopping_ = true;
  }
  wake_.notify_all();
  // The lock is released before the join, since run() has to take it again to see stopping_ and
  // leave its loop.
  timer_.join();
}

void TokenCoalescer::emit(const std::string& event, const Json& payload) {
  std::unique_lock lock(mutex_);
  const auto content = payload.is_object() ? payload.find("content") : payload.end();
  if (event != kTokenEvent || content == payload.end() || !content->is_string()) {
    send_waiting();
    emit_(event, payload);
    return;
  }
  const auto now = Clock::now();
  // min() means that nothing was sent yet. It is tested first because subtracting it from now
  // would overflow.
  if (!has_waiting_ && (last_sent_ == Clock::time_point::min() || now - last_sent_ >= interval_)) {
    emit_(event, payload);
    last_sent_ = Clock::now();
    return;
  }
  waiting_ += content->get_ref<const std::string&>();
  if (!has_waiting_) {
    has_waiting_ = true;
    lock.unlock();
    wake_.notify_all();
  }
}

void TokenCoalescer::flush() {
  std::lock_guard lock(mutex_);
  send_waiting();
}

void TokenCoalescer::send_waiting() {
  if (!has_waiting_) return;
  has_waiting_ = false;
  emit_(kTokenEvent, Json{{"content", std::move(waiting_)}});
  // A moved-from string has no specified content, so it is emptied before the next token is
  // appended.
  waiting_.clear();
  // The interval runs from the end of a send, so the receiver never sees two closer together.
  last_sent_ = Clock::now();
}

void TokenCoalescer::run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (!has_waiting_) {
      wake_.wait(lock, [this] { return stopping_ || has_waiting_; });
      continue;
    }
    const auto due = last_sent_ + interval_;
    // False means that the time ran out with tokens still waiting, which are then sent.
    if (wake_.wait_until(lock, due, [this] { return stopping_ || !has_waiting_; })) continue;
    send_waiting();
  }
}

}  // namespace kelvara::commands

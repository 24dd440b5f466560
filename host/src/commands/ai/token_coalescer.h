#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/json.h"

namespace kelvara::commands {

// Hands the page at most one token event per frame interval: a token that comes when the
// last event is older than the interval goes at once; later ones wait, joined, until the
// interval has passed. Any other event first sends the tokens waiting, so the stream's
// order is kept. A joined event has the payload {content} with the pieces' texts in order.
class TokenCoalescer {
 public:
  using Emit = std::function<void(const std::string& event, const Json& payload)>;
  static constexpr std::chrono::milliseconds kFrameInterval{16};

  explicit TokenCoalescer(Emit emit, std::chrono::milliseconds interval = kFrameInterval);
  // Sends what is waiting.
  ~TokenCoalescer();
  TokenCoalescer(const TokenCoalescer&) = delete;
  TokenCoalescer& operator=(const TokenCoalescer&) = delete;

  // The stream parser's emit.
  void emit(const std::string& event, const Json& payload);
  // Sends the tokens waiting now.
  void flush();

 private:
  using Clock = std::chrono::steady_clock;
  void send_waiting();  // holds mutex_
  void run();

  const Emit emit_;
  const std::chrono::milliseconds interval_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::string waiting_;
  bool has_waiting_ = false;
  Clock::time_point last_sent_ = Clock::time_point::min();
  bool stopping_ = false;
  std::thread timer_;  // sends waiting tokens once their interval is over
};

}  // namespace kelvara::commands

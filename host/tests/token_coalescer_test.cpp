/*
 * Feeds events to a TokenCoalescer and checks what it hands on, in which order and when. The first
 * token goes out at once; tokens that follow within the interval wait and are joined into one
 * event. Waiting tokens leave when the interval ends, when another kind of event arrives, or when
 * the coalescer is destroyed. Recorder collects the results with their times, so it must be
 * declared before the coalescer and outlive it.
 */
#include "commands/ai/token_coalescer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace kelvara {
namespace {

using namespace std::chrono_literals;
using commands::TokenCoalescer;
using Clock = std::chrono::steady_clock;

struct Sent {
  std::string event;
  Json payload;
  Clock::time_point at;
};

// The events a coalescer hands on, with when.
struct Recorder {
  // Waiting tokens are handed on while the test thread sits in wait_for, so `sent` is shared
  // between threads.
  std::mutex mutex;
  std::vector<Sent> sent;
  // The returned function keeps a pointer to this recorder.
  TokenCoalescer::Emit emit() {
    return [this](const std::string& event, const Json& payload) {
      std::lock_guard lock(mutex);
      sent.push_back({event, payload, Clock::now()});
    };
  }
  // Leaves the times out so that a test can compare the whole list with ==.
  std::vector<std::pair<std::string, Json>> events() {
    std::lock_guard lock(mutex);
    std::vector<std::pair<std::string, Json>> out;
    for (const auto& s : sent) out.emplace_back(s.event, s.payload);
    return out;
  }
  bool wait_for(std::size_t count, std::chrono::milliseconds limit = 5s) {
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
      {
        // The lock ends before the sleep; otherwise the emitting thread could hardly get in to add
        // events.
        std::lock_guard lock(mutex);
        if (sent.size() >= count) return true;
      }
      std::this_thread::sleep_for(1ms);
    }
    return false;
  }
};

Json token(const std::string& text) { return {{"content", text}}; }

TEST(TokenCoalescer, JoinsTokensWithinTheIntervalAndKeepsTheStreamOrder) {
  Recorder out;
  {
    // An hour never passes during the test, so tokens are released only by other events and by the
    // destructor, not by the timer.
    TokenCoalescer coalescer(out.emit(), 1h);
    coalescer.emit("kelvara-ai-token", token("a"));
    coalescer.emit("kelvara-ai-token", token("b"));
    coalescer.emit("kelvara-ai-token", token("c"));
    coalescer.emit("kelvara-ai-done", {{"creditsRemaining", 3}, {"tokensUsed", 9}});
    coalescer.emit("kelvara-ai-token", token("d"));
    coalescer.emit("kelvara-ai-error", "boom");
    coalescer.emit("kelvara-ai-token", token("e"));
  }  // what waits goes out at the end
  // "a" goes at once, "b" and "c" wait together, and the done event pushes them out ahead of
  // itself. "e" has nothing after it and leaves with the destructor.
  const std::vector<std::pair<std::string, Json>> expected = {
      {"kelvara-ai-token", token("a")},
      {"kelvara-ai-token", token("bc")},
      {"kelvara-ai-done", {{"creditsRemaining", 3}, {"tokensUsed", 9}}},
      {"kelvara-ai-token", token("d")},
      {"kelvara-ai-error", "boom"},
      {"kelvara-ai-token", token("e")},
  };
  EXPECT_EQ(out.events(), expected);
}

TEST(TokenCoalescer, SendsWaitingTokensOnceTheIntervalIsOverWithoutFurtherInput) {
  Recorder out;
  TokenCoalescer coalescer(out.emit(), 40ms);
  coalescer.emit("kelvara-ai-token", token("first "));
  coalescer.emit("kelvara-ai-token", token("second "));
  coalescer.emit("kelvara-ai-token", token("third"));
  ASSERT_TRUE(out.wait_for(2));
  // Declared last, the lock is released before the coalescer is destroyed, whose destructor may
  // emit again.
  std::lock_guard lock(out.mutex);
  ASSERT_EQ(out.sent.size(), 2u);
  EXPECT_EQ(out.sent[1].payload, token("second third"));
  // The joined event must not leave before the full interval since the first has passed.
  EXPECT_GE(out.sent[1].at - out.sent[0].at, 40ms);
}

TEST(TokenCoalescer, ATokenAfterAQuietIntervalGoesAtOnce) {
  Recorder out;
  TokenCoalescer coalescer(out.emit(), 5ms);
  coalescer.emit("kelvara-ai-token", token("a"));
  // 30 ms is well over the 5 ms interval, so "b" finds no interval running and has no reason to
  // wait.
  std::this_thread::sleep_for(30ms);
  coalescer.emit("kelvara-ai-token", token("b"));
  // Sent from the call itself, not by the timer.
  EXPECT_EQ(out.events().size(), 2u);
}

}  // namespace
}  // namespace kelvara

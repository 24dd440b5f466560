#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace kelvara::sql {

// The pages the window has shown, counted: a call remembers the page that sent it, and
// that page has gone once the count has moved on.
class PageCount {
 public:
  std::uint64_t current() const { return count_.load(std::memory_order_acquire); }
  void next() { count_.fetch_add(1, std::memory_order_acq_rel); }

 private:
  std::atomic<std::uint64_t> count_{0};
};

// The most an answer of select may hold by default, counted as its texts plus a little per value.
inline constexpr std::size_t kMaxAnswerBytes = std::size_t{512} << 20;

// How long one statement may run, how large its answer may grow, and the page it came
// from: the engine stops the statement once its time is up or that page has gone, and the
// call fails with a text that says which. Applied to each statement on its own (see
// Connection::Limited).
struct StatementLimit {
  std::chrono::milliseconds budget{0};  // 0: no time limit
  std::size_t answer_bytes = kMaxAnswerBytes;
  std::shared_ptr<const PageCount> pages;  // null: stopped by time alone
  std::uint64_t page = 0;

  bool page_gone() const { return pages && pages->current() != page; }
};

// "the statement ran for more than 60 s and was stopped"
std::string overtime_text(std::chrono::milliseconds budget);
inline constexpr const char* kPageGoneText = "the page that sent the statement was reloaded; the statement was stopped";

}  // namespace kelvara::sql

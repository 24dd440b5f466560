#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "shell/outcome.h"

namespace kelvara {

// Sends the one answer of a call. Copies share one state: only the first answer is
// delivered. The transport's function must be safe to call from any thread.
class Responder {
 public:
  using Deliver = std::function<void(Outcome)>;

  explicit Responder(Deliver deliver) : state_(std::make_shared<State>(std::move(deliver))) {}

  void answer(Outcome outcome) const {
    if (state_->answered.exchange(true)) return;
    state_->deliver(std::move(outcome));
  }
  void ok(Json value = nullptr) const { answer(Outcome::ok(std::move(value))); }
  void fail(std::string message) const { answer(Outcome::error(std::move(message))); }
  bool answered() const { return state_->answered.load(); }

 private:
  struct State {
    explicit State(Deliver d) : deliver(std::move(d)) {}
    Deliver deliver;
    std::atomic<bool> answered{false};
  };
  std::shared_ptr<State> state_;
};

}  // namespace kelvara

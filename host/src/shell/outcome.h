#pragma once

#include <string>
#include <utility>
#include <variant>

#include "platform/json.h"

namespace kelvara {

// The answer to one call: a JSON value, or an error text that reaches the page unchanged.
class Outcome {
 public:
  static Outcome ok(Json value = nullptr) { return Outcome(std::move(value)); }
  static Outcome error(std::string message) { return Outcome(Error{std::move(message)}); }

  bool is_ok() const { return std::holds_alternative<Json>(state_); }
  const Json& value() const { return std::get<Json>(state_); }
  const std::string& error() const { return std::get<Error>(state_).message; }

 private:
  struct Error {
    std::string message;
  };
  explicit Outcome(Json value) : state_(std::move(value)) {}
  explicit Outcome(Error error) : state_(std::move(error)) {}
  std::variant<Json, Error> state_;
};

}  // namespace kelvara

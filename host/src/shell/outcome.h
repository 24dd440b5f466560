#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "platform/json.h"

namespace kelvara {

// The answer to one call: a JSON value, or an error text that reaches the page unchanged.
// A large answer may be handed over already written as compact JSON text, which the
// transports pass on as it is instead of building and writing the value again.
class Outcome {
 public:
  // Spare bytes an answer given as text may keep in its buffer, so that a transport wraps it
  // in place.
  static constexpr std::size_t kTextRoom = 16;

  static Outcome ok(Json value = nullptr) { return Outcome(std::move(value)); }
  static Outcome ok_json_text(std::string text) { return Outcome(Text{std::move(text), {}}); }
  static Outcome error(std::string message) { return Outcome(Error{std::move(message)}); }

  bool is_ok() const { return !std::holds_alternative<Error>(state_); }
  // The value; an answer given as text is parsed on first use.
  const Json& value() const {
    if (const auto* text = std::get_if<Text>(&state_)) {
      if (!text->parsed) text->parsed = Json::parse(text->json);
      return *text->parsed;
    }
    return std::get<Json>(state_);
  }
  // The answer's JSON text when it was given as text.
  const std::string* json_text() const {
    const auto* text = std::get_if<Text>(&state_);
    return text ? &text->json : nullptr;
  }
  // Moves the answer's JSON text out; empty when it was not given as text.
  std::string take_json_text() {
    auto* text = std::get_if<Text>(&state_);
    return text ? std::move(text->json) : std::string();
  }
  const std::string& error() const { return std::get<Error>(state_).message; }

 private:
  struct Error {
    std::string message;
  };
  struct Text {
    std::string json;
    mutable std::optional<Json> parsed;
  };
  explicit Outcome(Json value) : state_(std::move(value)) {}
  explicit Outcome(Error error) : state_(std::move(error)) {}
  explicit Outcome(Text text) : state_(std::move(text)) {}
  std::variant<Json, Error, Text> state_;
};

}  // namespace kelvara

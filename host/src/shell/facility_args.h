#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/responder.h"

namespace kelvara {

// Reads a facility command's arguments by key. The first key that is missing or of the
// wrong type answers the call with "missing or invalid `key`"; every read after that
// returns nothing, so a handler checks its values and returns.
class FacilityArgs {
 public:
  FacilityArgs(const Json& args, const Responder& responder) : args_(args), responder_(responder) {}

  std::optional<std::string> text(const char* key) { return read<std::string>(key, &Json::is_string); }
  // A whole number from 0 up.
  std::optional<std::uint64_t> id(const char* key) {
    const Json* value = find(key);
    if (!failed_ && value && value->is_number_integer() && value->get<std::int64_t>() >= 0)
      return value->get<std::uint64_t>();
    return refuse(key), std::nullopt;
  }
  std::optional<double> number(const char* key) { return read<double>(key, &Json::is_number); }
  // A list of texts.
  std::optional<std::vector<std::string>> texts(const char* key) {
    const Json* value = find(key);
    if (!failed_ && value && value->is_array() &&
        std::all_of(value->begin(), value->end(), [](const Json& v) { return v.is_string(); }))
      return value->get<std::vector<std::string>>();
    return refuse(key), std::nullopt;
  }
  // The value under `key`, or nullptr when absent or null (optional arguments).
  const Json* find(const char* key) const {
    if (!args_.is_object()) return nullptr;
    auto it = args_.find(key);
    return it == args_.end() || it->is_null() ? nullptr : &*it;
  }
  bool failed() const { return failed_; }

 private:
  template <class T>
  std::optional<T> read(const char* key, bool (Json::*check)() const noexcept) {
    const Json* value = find(key);
    if (!failed_ && value && ((*value).*check)()) return value->get<T>();
    return refuse(key), std::nullopt;
  }
  void refuse(const char* key) {
    if (!failed_) responder_.fail(std::string("missing or invalid `") + key + "`");
    failed_ = true;
  }
  const Json& args_;
  const Responder& responder_;
  bool failed_ = false;
};

}  // namespace kelvara

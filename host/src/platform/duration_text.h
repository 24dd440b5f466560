#pragma once

#include <chrono>
#include <string>

namespace kelvara {

// "30 s" for whole seconds, else "250 ms".
inline std::string describe_duration(std::chrono::milliseconds limit) {
  auto ms = limit.count();
  if (ms % 1000 == 0) return std::to_string(ms / 1000) + " s";
  return std::to_string(ms) + " ms";
}

}  // namespace kelvara

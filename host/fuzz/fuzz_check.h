/*
 * Gives the fuzz targets their raw input as text and a check that prints the failed condition with
 * its place before it aborts the run.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// Stops the run when an invariant fails; libFuzzer then keeps the input as the reproducer.
#define FUZZ_CHECK(condition)                                                                   \
  do {                                                                                          \
    if (!(condition)) {                                                                         \
      std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                             \
    }                                                                                           \
  } while (0)

namespace kelvara::fuzz {

// Copies nothing, so the view lasts only as long as `data`. NUL bytes count as content, and no
// terminator follows the text.
inline std::string_view bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace kelvara::fuzz

#pragma once

#include <cstddef>
#include <string>

namespace kelvara::crypto {

// `count` bytes from the operating system's random source. Throws std::runtime_error
// only when the source cannot be read.
std::string random_bytes(std::size_t count);

// `count` characters drawn uniformly from A-Z, a-z and 0-9 with the same source.
std::string random_alphanumeric(std::size_t count);

}  // namespace kelvara::crypto

#pragma once

#include <nlohmann/json.hpp>

namespace kelvara {
// Objects keep their keys in insertion order: rows keep their column order, answers their field order.
using Json = nlohmann::ordered_json;
}  // namespace kelvara

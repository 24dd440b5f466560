#pragma once

#include <nlohmann/json.hpp>

namespace kelvara {
using Json = nlohmann::json;
}

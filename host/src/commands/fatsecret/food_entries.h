#pragma once

#include <functional>
#include <string>

#include "platform/json.h"
#include "platform/result.h"
#include "shell/outcome.h"

namespace kelvara::commands::fatsecret {

// The food answer for a food id, or why there is none.
using FoodLookup = std::function<Result<Json>(const std::string& food_id)>;

// The entries of a day's answer as the page receives them. Each entry's food answer, looked
// up by its food id, only refines it (serving, barcode, name); an entry without an id, a
// food id or a serving id fails the whole answer.
Outcome read_food_entries(const Json& day, const FoodLookup& food_of);

}  // namespace kelvara::commands::fatsecret

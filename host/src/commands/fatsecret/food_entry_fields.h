#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json.h"
#include "platform/result.h"

namespace kelvara::commands::fatsecret {

// The readers of the food-diary service's JSON. A null pointer stands for an absent value.

// An integer as its digits, another number as the shortest text that reads back the same
// (always with a point or an exponent), a string trimmed when something is left.
std::optional<std::string> json_text(const Json* value);
// An array's elements, any other value as a list of itself, nothing as an empty list.
std::vector<const Json*> json_items(const Json* value);
// A JSON number, or a string read as a decimal number after trimming.
std::optional<double> json_number(const Json* value);
// The first weight in grams written in a text, such as 1 serving (150 g).
std::optional<double> grams_in_text(const Json* value);
// The eaten amount in grams from the entry and its serving, when it can be worked out.
std::optional<double> food_entry_grams(const Json& entry, const Json* serving);
// 8 to 14 digits under a barcode key anywhere in the value (depth first, keys in order).
std::optional<std::string> find_barcode(const Json& value);
std::string keep_ascii_digits(const std::string& text);
// "breakfast", "lunch", "dinner", else "snack".
std::string map_meal_type(const Json* value);
// A year-month-day date as the number of days since 1970-01-01, in decimal.
Result<std::string> fatsecret_date_int(const std::string& date);

// The member `key` of an object, or null.
const Json* member(const Json* object, const char* key);

}  // namespace kelvara::commands::fatsecret

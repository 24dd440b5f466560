// The food diary's answers: a day's answer, then food answers separated by NUL bytes (the
// entries take them in turn). The entries come out in the page's shape or the whole answer
// fails with one of the reader's errors; grams, barcodes and meals follow their rules.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "commands/fatsecret/food_entries.h"
#include "commands/fatsecret/food_entry_fields.h"
#include "fuzz_check.h"
#include "platform/json_parse.h"
#include "platform/utf8_lossy.h"

using namespace kelvara;
using namespace kelvara::commands;

namespace {

// Answers are read as text first, as the command reads them.
Result<Json> answer(std::string_view body) { return parse_json(utf8_lossy(body)); }

// Also true for an empty text; check_entry() tests the length before it asks.
bool is_ascii_digits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number must be held as floating point: 0.0 passes, while an integer 0, -0.5 and infinity do
// not.
bool is_absent_or_at_least_zero(const Json& value) {
  return value.is_null() || (value.is_number_float() && std::isfinite(value.get<double>()) && value >= 0);
}

void check_entry(const Json& entry) {
  static const std::array<const char*, 12> kKeys{"foodEntryId", "foodId",  "servingId", "barcode",
                                                 "mealType",    "name",    "grams",     "calories",
                                                 "carbs",       "protein", "fats",      "sugars"};
  FUZZ_CHECK(entry.is_object() && entry.size() == kKeys.size());
  std::size_t i = 0;
  // Keys are compared by position, so their order counts as well as their names. The size check
  // above keeps `i` inside kKeys, and this loop makes sure that the lookups by name below find
  // their keys, as a const Json requires.
  for (auto it = entry.begin(); it != entry.end(); ++it, ++i) FUZZ_CHECK(it.key() == kKeys[i]);
  for (const char* id : {"foodEntryId", "foodId", "servingId", "name"})
    FUZZ_CHECK(entry[id].is_string() && !entry[id].get_ref<const std::string&>().empty());
  const Json& barcode = entry["barcode"];
  // Null means no barcode; otherwise it is text of 8 to 14 digits, so 7 or 15 digits fail.
  FUZZ_CHECK(barcode.is_null() ||
             (barcode.is_string() && barcode.get_ref<const std::string&>().size() >= 8 &&
              barcode.get_ref<const std::string&>().size() <= 14 && is_ascii_digits(barcode.get<std::string>())));
  const std::string meal = entry["mealType"].get<std::string>();
  FUZZ_CHECK(meal == "breakfast" || meal == "lunch" || meal == "dinner" || meal == "snack");
  FUZZ_CHECK(is_absent_or_at_least_zero(entry["grams"]));
  // Unlike grams, a nutrient may be negative here; it only has to be null or a finite
  // floating-point number.
  for (const char* nutrient : {"calories", "carbs", "protein", "fats", "sugars"})
    FUZZ_CHECK(entry[nutrient].is_null() ||
               (entry[nutrient].is_number_float() && std::isfinite(entry[nutrient].get<double>())));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string_view> pieces;
  std::string_view input = fuzz::bytes(data, size);
  // The rest after the last NUL is a piece too, even when empty, so pieces[0] exists for empty
  // input as well.
  for (;;) {
    const auto nul = input.find('\0');
    pieces.push_back(input.substr(0, nul));
    if (nul == std::string_view::npos) break;
    input.remove_prefix(nul + 1);
  }
  auto day = answer(pieces[0]);
  if (!day) return 0;

  std::size_t lookups = 0;
  Outcome entries = fatsecret::read_food_entries(day.value(), [&](const std::string& food_id) {
    FUZZ_CHECK(!food_id.empty());
    const std::size_t turn = lookups++;
    // With no food answers every lookup fails, which also keeps the modulo below from dividing by
    // zero. This error is not among those accepted further down, so a failed lookup must not fail
    // the whole answer.
    if (pieces.size() == 1) return Result<Json>::fail("FatSecret API error 500 Internal Server Error: ");
    // Food answers are reused in turn: with two of them, the lookups take pieces 1, 2, 1, 2 and so
    // on.
    return answer(pieces[1 + turn % (pieces.size() - 1)]);
  });
  if (!entries.is_ok()) {
    const std::string& error = entries.error();
    FUZZ_CHECK(error == "FatSecret non ha restituito food_entry_id." ||
               error == "FatSecret non ha restituito food_id." || error == "FatSecret non ha restituito serving_id.");
    return 0;
  }
  // Exactly one lookup for each entry, even when two entries name the same food.
  FUZZ_CHECK(entries.value().is_array() && entries.value().size() == lookups);
  for (const auto& entry : entries.value()) check_entry(entry);
  try {
    (void)entries.value().dump();
  } catch (const Json::exception&) {
    // A negated string literal is false, so reaching this line fails the check and prints the
    // text.
    FUZZ_CHECK(!"the entries cannot be written as JSON");
  }

  // The weight written in a text is a positive, finite number of grams.
  for (std::string_view piece : pieces) {
    // Each piece is tried as plain text, the day's answer included; a text without a weight has
    // nothing to check.
    const Json text(utf8_lossy(piece));
    if (auto grams = fatsecret::grams_in_text(&text)) FUZZ_CHECK(*grams > 0 && std::isfinite(*grams));
  }
  return 0;
}

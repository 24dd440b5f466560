/*
 * Reads values out of a JSON food-diary answer whose fields may be absent or may hold numbers
 * written as text. Fields are looked up with member, which passes a null pointer on, so a missing
 * field travels through json_text or json_number and ends as an empty optional instead of an
 * error. On top of these, food_entry_grams tries several sources for a weight in a fixed order,
 * and find_barcode searches a whole value recursively. The date conversion stands apart and
 * reports bad input as a failed Result.
 */
#include "commands/fatsecret/food_entry_fields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "platform/ascii.h"
#include "platform/unicode_space.h"

namespace kelvara::commands::fatsecret {
namespace {

constexpr double kGramsPerOunce = 28.349523125;
constexpr int kMaxBarcodeDepth = 128;  // keeps a hostile answer from exhausting the stack

// std::from_chars takes no leading plus, so one is removed here, but "+-5" and "++5" keep theirs
// and fail. The whole text must be consumed: "12.5" is read, while "12.5 g" and an empty text give
// nothing.
std::optional<double> read_decimal(std::string_view text) {
  if (text.starts_with('+') && text.size() > 1 && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// With an unsigned Int a minus sign fails, and a number too large for Int fails rather than
// wrapping.
template <class Int>
std::optional<Int> read_integer(std::string_view text) {
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return std::nullopt;
  }
  Int value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

bool is_barcode_key(const std::string& key) {
  static const std::array<std::string_view, 6> kKeys{"ean", "upc", "gtin", "gtin13", "gtin_13", "barcode"};
  std::string lower = ascii_lower(key);
  for (auto k : kKeys)
    if (lower == k) return true;
  return false;
}

// An object's own barcode keys are tried before its nested values, so a code here wins over one
// deeper inside. A key with too few or too many digits is passed over and the search goes on. "0
// 12345 67890 5" under "ean" yields 012345678905, which has 12 digits.
std::optional<std::string> find_barcode_at(const Json& value, int depth) {
  if (depth > kMaxBarcodeDepth) return std::nullopt;
  if (value.is_array()) {
    for (const auto& item : value)
      if (auto found = find_barcode_at(item, depth + 1)) return found;
  } else if (value.is_object()) {
    // Keys in ascending byte order, whatever order the answer gave them in.
    std::vector<std::pair<std::string_view, const Json*>> members;
    members.reserve(value.size());
    for (auto it = value.begin(); it != value.end(); ++it) members.emplace_back(it.key(), &*it);
    std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, item] : members) {
      if (!is_barcode_key(std::string(key))) continue;
      if (auto text = json_text(item)) {
        std::string digits = keep_ascii_digits(*text);
        if (digits.size() >= 8 && digits.size() <= 14) return digits;
      }
    }
    for (const auto& [key, item] : members)
      if (auto found = find_barcode_at(*item, depth + 1)) return found;
  }
  return std::nullopt;
}

// A unit that counts as grams: its factor.
std::optional<double> gram_factor(const std::optional<std::string>& unit) {
  if (!unit) return std::nullopt;
  std::string u = ascii_lower(*unit);
  // Millilitres count one for one as grams. An unlisted unit gives nothing, so the caller can try
  // its next source.
  if (u == "g" || u == "ml" || u == "gram" || u == "grams") return 1.0;
  if (u == "oz") return kGramsPerOunce;
  return std::nullopt;
}

bool leap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Days from 1970-01-01 to a proleptic Gregorian date.
std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
  // January and February count as months 10 and 11 of the year before, which puts the leap day at
  // the end of the counted year. For 1970-01-01 the era is 4, yoe 369, doy 306 and doe 135080, and
  // 4 * 146097 + 135080 - 719468 is 0.
  y -= m <= 2;
  // Subtracting 399 makes the division round down for negative years, so yoe stays within 0 to
  // 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

}  // namespace

// A null or non-object input gives null, so calls can be nested without checks. The result points
// into the object and must not outlive it.
const Json* member(const Json* object, const char* key) {
  if (!object || !object->is_object()) return nullptr;
  auto it = object->find(key);
  return it == object->end() ? nullptr : &*it;
}

std::optional<std::string> json_text(const Json* value) {
  if (!value) return std::nullopt;
  if (value->is_number_integer()) return value->dump();
  if (value->is_number_float()) return value->dump();
  if (value->is_string()) {
    std::string trimmed = trim_unicode_space(value->get_ref<const std::string&>());
    if (!trimmed.empty()) return trimmed;
  }
  return std::nullopt;
}

// The pointers refer into value, so it must outlive the list unchanged. A JSON null counts as one
// item.
std::vector<const Json*> json_items(const Json* value) {
  std::vector<const Json*> items;
  if (!value) return items;
  if (value->is_array()) {
    for (const auto& item : *value) items.push_back(&item);
  } else {
    items.push_back(value);
  }
  return items;
}

std::optional<double> json_number(const Json* value) {
  if (!value) return std::nullopt;
  if (value->is_number()) return value->get<double>();
  if (value->is_string()) return read_decimal(trim_unicode_space(value->get_ref<const std::string&>()));
  return std::nullopt;
}

std::optional<double> grams_in_text(const Json* value) {
  auto text = json_text(value);
  if (!text) return std::nullopt;
  std::string t = ascii_lower(*text);
  for (char& c : t)
    if (c == ',') c = '.';
  // Looks back from each g over spaces to the digits and points before it. In "1 serving (150 g)"
  // the g of "serving" follows a letter and is skipped, and the last one yields 150. A zero or a
  // malformed number such as "1.2.3" also moves on to the next g.
  for (std::size_t g = 1; g < t.size(); ++g) {
    if (t[g] != 'g') continue;
    std::size_t end = g;
    while (end > 0 && std::string_view(" \t\n\f\r").find(t[end - 1]) != std::string_view::npos) --end;
    std::size_t start = end;
    while (start > 0 && ((t[start - 1] >= '0' && t[start - 1] <= '9') || t[start - 1] == '.')) --start;
    if (start == end) continue;
    auto number = read_decimal(std::string_view(t).substr(start, end - start));
    if (number && *number > 0) return number;
  }
  return std::nullopt;
}

std::optional<double> food_entry_grams(const Json& entry, const Json* serving) {
  auto entry_units = json_number(member(&entry, "number_of_units"));
  const bool units_known = entry_units && *entry_units > 0;
  // A weight in the entry's own description is taken as the eaten total, so it is not multiplied
  // by the units.
  if (auto described = grams_in_text(member(&entry, "food_entry_description")); described && *described > 0)
    return described;
  if (!serving) return std::nullopt;

  auto serving_units_read = json_number(member(serving, "number_of_units"));
  // A missing, zero or negative count becomes 1, which keeps the division below defined.
  const double serving_units = serving_units_read && *serving_units_read > 0 ? *serving_units_read : 1.0;

  std::optional<double> base;
  auto amount = json_number(member(serving, "metric_serving_amount"));
  auto factor = gram_factor(json_text(member(serving, "metric_serving_unit")));
  if (amount && factor && *amount * *factor > 0) base = *amount * *factor;
  if (!base) {
    auto described = grams_in_text(member(serving, "serving_description"));
    if (described && *described > 0) base = described;
  }
  // base is the weight of serving_units units: 50 g for 2 units with 3 eaten gives 50 / 2 * 3 = 75
  // g. Without a usable entry count the whole serving's weight is returned.
  if (base) return units_known ? *base / serving_units * *entry_units : *base;

  auto measure = gram_factor(json_text(member(serving, "measurement_description")));
  // Here the unit itself is a weight, so 2 units of "oz" give 2 * 28.349523125 = 56.69904625 g.
  if (measure && units_known) return *entry_units * *measure;
  return std::nullopt;
}

std::string keep_ascii_digits(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9') digits.push_back(c);
  return digits;
}

std::optional<std::string> find_barcode(const Json& value) { return find_barcode_at(value, 0); }

std::string map_meal_type(const Json* value) {
  auto text = json_text(value);
  if (!text) return "snack";
  std::string meal = ascii_lower(*text);
  if (meal == "breakfast" || meal == "lunch" || meal == "dinner") return meal;
  return "snack";
}

// The year is parsed before the pieces are counted, so "abc" reports a bad year while "2024" alone
// reports a bad date. "2024-02-29" gives "19782".
Result<std::string> fatsecret_date_int(const std::string& date) {
  std::vector<std::string_view> pieces;
  std::string_view rest(date);
  // There is at least one piece even for an empty date, so pieces[0] exists. A leading dash makes
  // that piece empty, which rejects negative years.
  for (;;) {
    auto dash = rest.find('-');
    pieces.push_back(rest.substr(0, dash));
    if (dash == std::string_view::npos) break;
    rest.remove_prefix(dash + 1);
  }
  auto year = read_integer<std::int32_t>(pieces[0]);
  if (!year) return Result<std::string>::fail("Anno data FatSecret non valido");
  if (pieces.size() < 2) return Result<std::string>::fail("Data FatSecret non valida");
  auto month = read_integer<std::uint32_t>(pieces[1]);
  if (!month) return Result<std::string>::fail("Mese data FatSecret non valido");
  if (pieces.size() < 3) return Result<std::string>::fail("Data FatSecret non valida");
  auto day = read_integer<std::uint32_t>(pieces[2]);
  if (!day) return Result<std::string>::fail("Giorno data FatSecret non valido");

  static constexpr std::array<unsigned, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be checked before it indexes kDays.
  if (*month < 1 || *month > 12 || *day < 1) return Result<std::string>::fail("Data FatSecret non valida");
  unsigned last = kDays[*month - 1] + ((*month == 2 && leap(*year)) ? 1 : 0);
  if (*day > last) return Result<std::string>::fail("Data FatSecret non valida");
  return Result<std::string>::ok(std::to_string(days_from_civil(*year, *month, *day)));
}

}  // namespace kelvara::commands::fatsecret

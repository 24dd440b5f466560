/*
 * Fetches the food diary of one day and turns it into flat entries for the page. The fetch
 * function checks the credentials and the date, gets the day with signed_get(), and gives
 * read_food_entries() a callback that gets the details of one food. The callback runs once for
 * each entry that has its ids, one after another, so a long day means many requests. Failing to
 * get the day ends the command, while failing to get a food's details only makes its entry less
 * precise.
 */
#include "commands/fatsecret/food_entries.h"

#include <cmath>

#include "commands/fatsecret/fatsecret_commands.h"
#include "commands/fatsecret/food_entry_fields.h"
#include "commands/fatsecret/oauth1.h"
#include "platform/http/http_client.h"
#include "platform/http/status_text.h"
#include "platform/json_parse.h"
#include "platform/unicode_space.h"
#include "platform/utf8_lossy.h"

namespace kelvara::commands {
namespace {

// The four values that sign each request, already trimmed. The two secrets only feed the signature
// and are not sent as parameters.
struct Credentials {
  std::string consumer_key, consumer_secret, token, token_secret;
};

// One signed GET of the REST API, answered as JSON.
Result<Json> signed_get(const FatSecretService& service, const std::string& path, const Credentials& c,
                        const oauth1::Params& pairs) {
  const std::string url = service.api_base + path;
  // The request's own pairs, such as date and format, go in before signing because OAuth 1.0
  // covers the query parameters too.
  auto params = oauth1::base_params(c.consumer_key, pairs, c.token);
  if (!params) return Result<Json>::fail(params.error());
  params->emplace_back("oauth_signature", oauth1::signature("GET", url, params.value(), c.consumer_secret,
                                                            std::string_view(c.token_secret)));
  http::Request request;
  request.url = url + "?" + http::form_urlencode(params.value());
  request.timeout = service.timeout;
  auto response = http::perform(request);
  if (!response) return Result<Json>::fail(response.error());
  if (response->status < 200 || response->status > 299)
    return Result<Json>::fail("FatSecret API error " + http::status_line(response->status) + ": " +
                              utf8_lossy(response->body));
  return parse_json(utf8_lossy(response->body));  // read as text first, like every answer
}

// JSON has no notation for NaN or infinity, so such a value becomes null.
Json finite_or_null(double value) { return std::isfinite(value) ? Json(value) : Json(nullptr); }

// A nutrient of the entry: a number, a numeric text, or 0.
double nutrient(const Json& entry, const char* key) {
  return fatsecret::json_number(fatsecret::member(&entry, key)).value_or(0.0);
}

}  // namespace

namespace fatsecret {

// Reads the day's answer without doing any network work itself; details come through `food_of`.
// The order of the entries is kept.
Outcome read_food_entries(const Json& day, const FoodLookup& food_of) {
  Json result = Json::array();
  for (const Json* entry : json_items(member(member(&day, "food_entries"), "food_entry"))) {
    // An item that is not an object is skipped, but an object that lacks one of its three ids
    // fails the whole day, and the entries read so far are dropped.
    if (!entry->is_object()) continue;
    auto entry_id = json_text(member(entry, "food_entry_id"));
    if (!entry_id) return Outcome::error("FatSecret non ha restituito food_entry_id.");
    auto food_id = json_text(member(entry, "food_id"));
    if (!food_id) return Outcome::error("FatSecret non ha restituito food_id.");
    auto serving_id = json_text(member(entry, "serving_id"));
    if (!serving_id) return Outcome::error("FatSecret non ha restituito serving_id.");

    // Details only refine the entry: without them it is still produced.
    auto food = food_of(*food_id);
    // food_object and serving point into `food`, so they are valid only within this pass of the
    // loop.
    const Json* food_object = food ? member(&food.value(), "food") : nullptr;
    // With a null here the lookups below fall back just as they do when the details could not be
    // fetched.
    if (food_object && !food_object->is_object()) food_object = nullptr;
    const Json* serving = nullptr;
    for (const Json* item : json_items(member(member(food_object, "servings"), "serving"))) {
      // The first serving with the entry's id wins. A serving without an id gives an empty
      // optional, which never equals the id found above.
      if (item->is_object() && json_text(member(item, "serving_id")) == serving_id) {
        serving = item;
        break;
      }
    }

    Json barcode = nullptr;
    if (food)
      if (auto found = find_barcode(food.value())) barcode = *found;
    // The entry's own name comes first, then the name of the food, then a fixed label, so the
    // result always has a name.
    std::string name = json_text(member(entry, "food_entry_name"))
                           .value_or(json_text(member(food_object, "food_name")).value_or("Alimento FatSecret"));
    // Sugar keeps its optional: when it is missing the page gets null, whereas the other nutrients
    // become 0.
    auto sugar = json_number(member(entry, "sugar"));

    // When no weight can be worked out from the entry and its serving, grams is 100.
    result.push_back({{"foodEntryId", *entry_id},
                      {"foodId", *food_id},
                      {"servingId", *serving_id},
                      {"barcode", barcode},
                      {"mealType", map_meal_type(member(entry, "meal"))},
                      {"name", name},
                      {"grams", finite_or_null(food_entry_grams(*entry, serving).value_or(100.0))},
                      {"calories", finite_or_null(nutrient(*entry, "calories"))},
                      {"carbs", finite_or_null(nutrient(*entry, "carbohydrate"))},
                      {"protein", finite_or_null(nutrient(*entry, "protein"))},
                      {"fats", finite_or_null(nutrient(*entry, "fat"))},
                      {"sugars", sugar ? finite_or_null(*sugar) : Json(nullptr)}});
  }
  return Outcome::ok(std::move(result));
}

}  // namespace fatsecret

Outcome fetch_fatsecret_food_entries_for_date(const std::string& consumer_key, const std::string& consumer_secret,
                                              const std::string& oauth_token, const std::string& oauth_token_secret,
                                              const std::string& date, const FatSecretService& service) {
  using namespace fatsecret;
  const Credentials c{trim_unicode_space(consumer_key), trim_unicode_space(consumer_secret),
                      trim_unicode_space(oauth_token), trim_unicode_space(oauth_token_secret)};
  // All four values are needed to sign, so an incomplete set is refused before any request.
  if (c.consumer_key.empty() || c.consumer_secret.empty() || c.token.empty() || c.token_secret.empty())
    return Outcome::error("FatSecret non è collegato correttamente.");
  auto day_number = fatsecret_date_int(trim_unicode_space(date));
  if (!day_number) return Outcome::error(day_number.error());

  auto day = signed_get(service, "/rest/food-entries/v1", c, {{"date", day_number.value()}, {"format", "json"}});
  if (!day) return Outcome::error(day.error());
  // The lambda holds references to the service and the credentials. This works because
  // read_food_entries() calls it only while it runs and does not keep it.
  return read_food_entries(day.value(), [&](const std::string& food_id) {
    return signed_get(service, "/rest/food/v1", c, {{"food_id", food_id}, {"format", "json"}});
  });
}

}  // namespace kelvara::commands

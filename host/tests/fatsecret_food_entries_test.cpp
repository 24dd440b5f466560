/*
 * Tests the food diary code at two levels: the date and field helpers are called directly with
 * tables of inputs, and the fetch of a whole day runs over loopback against the fake. FoodDay ties
 * the second part together: its default reply serves day for the diary path and looks up foods for
 * other paths, so a test fills those members and then calls fetch(). Tests of failing or malformed
 * answers install a reply of their own instead.
 */
#include <gtest/gtest.h>

#include "commands/fatsecret/fatsecret_commands.h"
#include "commands/fatsecret/food_entry_fields.h"
#include "fakes/fatsecret_fake.h"

namespace kelvara {
namespace {

using namespace std::chrono_literals;
namespace fs = commands::fatsecret;
using testing::FatSecretFake;

TEST(FatSecretDate, DaysSince1970) {
  struct Case {
    const char* date;
    const char* result;  // days, or the error text
  };
  // 2024-01-01 is 54 years of 365 days (19710) plus 13 leap days, 19723; February 29 is 59 days
  // later, 19782. The rows also fix what is tolerated: missing zero padding, plus signs and a
  // fourth part. A part that is not a number gets an error naming that part, while numbers that
  // form no real date, or a missing day, get the general error.
  const Case cases[] = {
      {"1970-01-01", "0"},
      {"1970-01-02", "1"},
      {"1969-12-31", "-1"},
      {"2024-01-01", "19723"},
      {"2024-1-5", "19727"},
      {"2024-01-05", "19727"},
      {"+2024-+01-+05", "19727"},
      {"2024-01-05-extra", "19727"},
      {"2024-02-29", "19782"},
      {"2024-02-30", "Data FatSecret non valida"},
      {"2023-02-29", "Data FatSecret non valida"},
      {"2024-13-01", "Data FatSecret non valida"},
      {"2024-00-10", "Data FatSecret non valida"},
      {"2024-01", "Data FatSecret non valida"},
      {"24x-01-05", "Anno data FatSecret non valido"},
      {"", "Anno data FatSecret non valido"},
      {"2024--05", "Mese data FatSecret non valido"},
      {"2024-01-05T10", "Giorno data FatSecret non valido"},
      {"2024-01--5", "Giorno data FatSecret non valido"},
  };
  for (const auto& c : cases) {
    auto result = fs::fatsecret_date_int(c.date);
    // Days and error texts are both strings, so one comparison serves the good and the bad rows.
    EXPECT_EQ(result ? result.value() : result.error(), c.result) << c.date;
  }
}

TEST(FatSecretFields, GramsOfAnEntry) {
  struct Case {
    const char* name;
    Json entry;
    Json serving;  // null: no serving
    std::optional<double> grams;
  };
  // The rows fix the order of sources and the arithmetic. A weight in the entry's own description
  // wins, so the first row gives 182 and not 3 x 30 = 90. Otherwise the result is amount x entry
  // units / serving units: 30 x 2.5 / 1 = 75, and 100 x 1 / 4 = 25. Millilitres count one to one
  // as grams, and a unit that cannot be converted gives no value instead of a guess.
  const Case cases[] = {
      {"description wins",
       {{"food_entry_description", "1 medium (182g)"}, {"number_of_units", "3"}},
       {{"metric_serving_amount", "30"}, {"metric_serving_unit", "g"}},
       182},
      {"metric serving times units",
       {{"number_of_units", "2.5"}},
       {{"metric_serving_amount", "30.000"}, {"metric_serving_unit", "g"}, {"number_of_units", "1"}},
       75},
      {"ounces", {{"number_of_units", 1}}, {{"metric_serving_amount", 1}, {"metric_serving_unit", "oz"}}, 28.349523125},
      {"millilitres",
       {{"number_of_units", "2"}},
       {{"metric_serving_amount", "100"}, {"metric_serving_unit", "ML"}},
       200},
      {"serving units divide",
       {{"number_of_units", "1"}},
       {{"metric_serving_amount", "100"}, {"metric_serving_unit", "g"}, {"number_of_units", "4"}},
       25},
      {"no entry units: the base",
       Json::object(),
       {{"metric_serving_amount", "40"}, {"metric_serving_unit", "grams"}},
       40},
      {"serving description", {{"number_of_units", 2}}, {{"serving_description", "1 cup (2,5g)"}}, 5},
      {"measurement in grams", {{"number_of_units", "150"}}, {{"measurement_description", "g"}}, 150},
      {"unknown unit",
       {{"number_of_units", "2"}},
       {{"metric_serving_amount", "1"}, {"metric_serving_unit", "cup"}},
       std::nullopt},
      {"no serving", {{"number_of_units", "2"}}, nullptr, std::nullopt},
  };
  for (const auto& c : cases) {
    // An absent serving is passed as a null pointer, not as a pointer to a JSON null.
    auto grams = fs::food_entry_grams(c.entry, c.serving.is_null() ? nullptr : &c.serving);
    // Stops the test unless both values are present or both absent, so *c.grams is valid whenever
    // grams holds a value.
    ASSERT_EQ(grams.has_value(), c.grams.has_value()) << c.name;
    if (grams) EXPECT_DOUBLE_EQ(*grams, *c.grams) << c.name;
  }
  // A number counts only with a gram unit right after it, so kg and mg give nothing. A decimal
  // comma is accepted, a zero weight is passed over in favour of the 7g that follows, and 1.2.3
  // yields no number at all.
  const std::pair<Json, std::optional<double>> texts[] = {
      {"1 kg", std::nullopt}, {"200 mg", std::nullopt}, {"egg", std::nullopt}, {"2,5g", 2.5},
      {"100 grams", 100},     {"g 12", std::nullopt},   {"0 g or 7g", 7},      {"1.2.3g", std::nullopt}};
  for (const auto& [text, grams] : texts) EXPECT_EQ(fs::grams_in_text(&text), grams) << text;
}

TEST(FatSecretFields, TextsBarcodesAndMeals) {
  // The JSON number type shows in the text: 15 and 15.0 stay different. Strings are trimmed, and a
  // blank string or a boolean counts as no text.
  const std::pair<Json, std::optional<std::string>> texts[] = {
      {15, "15"}, {-3, "-3"}, {15.0, "15.0"}, {2.5, "2.5"}, {" id ", "id"}, {"  ", std::nullopt}, {true, std::nullopt}};
  for (const auto& [value, text] : texts) EXPECT_EQ(fs::json_text(&value), text) << value;

  Json food =
      R"({"food":{"a_barcode_list":[{"gtin":"12345678"}],"barcode":"1234567","brand":{"EAN":"4 006381 333931"}}})"_json;
  // "barcode" holds only 7 digits; the search goes on inside the values, keys in order.
  EXPECT_EQ(fs::find_barcode(food), "12345678");
  // Spaces are dropped before the digits are counted, which leaves 12 here; the 15 digits in the
  // next check are too many.
  EXPECT_EQ(fs::find_barcode(R"({"x":{"UPC":"0 12345 67890 5"}})"_json), "012345678905");
  EXPECT_EQ(fs::find_barcode(R"({"gtin":"123456789012345"})"_json), std::nullopt);
  // Keys are met in byte order, not in the order the answer lists them.
  const std::pair<const char*, const char*> ordered[] = {
      {R"({"upc":"11111111","ean":"22222222"})", "22222222"},
      {R"({"z":{"gtin":"33333333"},"a":[{"ean":"44444444"}]})", "44444444"},
      {R"({"gtin":"77777777","barcode":"1234","EAN":"66666666"})", "66666666"}};
  for (const auto& [text, barcode] : ordered) EXPECT_EQ(fs::find_barcode(Json::parse(text)), barcode) << text;
  Json deep = "1234567890123"_json;
  // Moving the value into the new array avoids copying the whole nesting on each of the 100000
  // passes.
  for (int i = 0; i < 100000; ++i) deep = Json::array({std::move(deep)});
  EXPECT_EQ(fs::find_barcode(deep), std::nullopt);  // too deep to search, no crash

  // Case and surrounding spaces do not matter, and both an unlisted name and a missing meal end up
  // as snack.
  const std::pair<Json, const char*> meals[] = {
      {"Breakfast", "breakfast"}, {" lunch ", "lunch"}, {"DINNER", "dinner"}, {"Other", "snack"}, {nullptr, "snack"}};
  for (const auto& [meal, type] : meals) EXPECT_EQ(fs::map_meal_type(meal.is_null() ? nullptr : &meal), type);
}

struct FoodDay : ::testing::Test {
  FatSecretFake fake{"cs", "ts"};
  Json day;
  std::map<std::string, Json> foods;  // food id -> answer (absent: status 500)

  void SetUp() override {
    // The lambda reads day and foods when a request arrives, so a test can change them between
    // fetches without installing a new reply.
    fake.reply([this](const FatSecretFake::Seen& seen, httplib::Response& res) {
      if (seen.path == "/rest/food-entries/v1") return res.set_content(day.dump(), "application/json");
      // A request for any other path must carry food_id, because the iterator is dereferenced
      // directly.
      auto food = foods.find(seen.params.find("food_id")->second);
      if (food == foods.end()) {
        res.status = 500;
        return res.set_content("down", "text/plain");
      }
      res.set_content(food->second.dump(), "application/json");
    });
  }
  // The padded " ck " and " ts" check trimming as well: the fake signs with "ts", so an untrimmed
  // token secret would make each request fail with 401.
  Outcome fetch(const std::string& date = "2024-01-01") {
    return commands::fetch_fatsecret_food_entries_for_date(" ck ", "cs", "tok", " ts", date,
                                                           {fake.origin(), fake.origin(), 2s});
  }
};

TEST_F(FoodDay, ChecksCredentialsAndDateBeforeAnyRequest) {
  // Each row blanks a different credential. The date passed with them is bad too, so getting the
  // credentials error shows that they are checked before the date.
  const std::vector<std::vector<std::string>> blanks = {
      {"", "cs", "t", "ts"}, {"ck", " ", "t", "ts"}, {"ck", "cs", "\n", "ts"}, {"ck", "cs", "t", ""}};
  for (const auto& b : blanks) {
    Outcome o = commands::fetch_fatsecret_food_entries_for_date(b[0], b[1], b[2], b[3], "bad",
                                                                {fake.origin(), fake.origin(), 2s});
    ASSERT_FALSE(o.is_ok());
    EXPECT_EQ(o.error(), "FatSecret non è collegato correttamente.");
  }
  Outcome bad_date = fetch("2024-02-30");
  ASSERT_FALSE(bad_date.is_ok());
  EXPECT_EQ(bad_date.error(), "Data FatSecret non valida");
  // Covers the blank credentials as well as the bad date, since they all share this fake.
  EXPECT_TRUE(fake.requests().empty());
}

TEST_F(FoodDay, BuildsEntriesFromTheDayAndFoodDetails) {
  // Ids come as a number and as strings, and nutrients as numbers and as text. The element that is
  // not an object has to be skipped, leaving three results from four elements.
  day = R"j({"food_entries":{"food_entry":[
    {"food_entry_id":123,"food_id":"10","serving_id":"s2","food_entry_name":" Mela ","meal":"Breakfast",
     "number_of_units":"2.5","calories":"52.5","carbohydrate":14,"protein":"0.3","sugar":"10.1"},
    {"food_entry_id":"e2","food_id":"11","serving_id":"s1","meal":"Other","food_entry_description":"1 medium (182g)",
     "calories":"inf","carbohydrate":"n/a"},
    "not an object",
    {"food_entry_id":"e3","food_id":"12","serving_id":"s9","number_of_units":1}
  ]}})j"_json;
  foods["10"] = R"({"food":{"food_name":"Apple","barcode":"0 12345 67890 5","servings":{"serving":[
    {"serving_id":"s1","metric_serving_amount":"100","metric_serving_unit":"g"},
    {"serving_id":"s2","metric_serving_amount":"30.000","metric_serving_unit":"g","number_of_units":"1"}]}}})"_json;
  // Here "serving" is a single object instead of a list; the entry must still get its name from
  // this answer.
  foods["11"] = R"({"food":{"food_name":"Banana","servings":{"serving":{"serving_id":"s1"}}}})"_json;
  // Food 12 fails (status 500): its entry comes without details.

  Outcome o = fetch(" 2024-01-01 ");
  ASSERT_TRUE(o.is_ok()) << o.error();
  // Checked separately because a failed food request only leaves its entry without details. Food
  // 12 fails anyway, so a bad signature on that request would not show in the result.
  EXPECT_EQ(fake.bad_signatures(), 0);
  Json expected = Json::array();
  // Grams come from serving s2: 30 x 2.5 / 1 = 75. Picking s1 by mistake would give 250. The name
  // in the entry wins over "Apple", and the absent fat becomes 0.
  expected.push_back({{"foodEntryId", "123"},
                      {"foodId", "10"},
                      {"servingId", "s2"},
                      {"barcode", "012345678905"},
                      {"mealType", "breakfast"},
                      {"name", "Mela"},
                      {"grams", 75.0},
                      {"calories", 52.5},
                      {"carbs", 14.0},
                      {"protein", 0.3},
                      {"fats", 0.0},
                      {"sugars", 10.1}});
  // The name falls back to the food details, and 182 comes from the description. Unusable numbers
  // differ by field: calories of "inf" become null, but carbohydrates of "n/a" become 0. An absent
  // sugar stays null, unlike the absent protein.
  expected.push_back({{"foodEntryId", "e2"},
                      {"foodId", "11"},
                      {"servingId", "s1"},
                      {"barcode", nullptr},
                      {"mealType", "snack"},
                      {"name", "Banana"},
                      {"grams", 182.0},
                      {"calories", nullptr},
                      {"carbs", 0.0},
                      {"protein", 0.0},
                      {"fats", 0.0},
                      {"sugars", nullptr}});
  // Without food details the entry gets a fixed name and 100 grams. Calories are absent here, not
  // unusable, so they are 0 where the entry above has null.
  expected.push_back({{"foodEntryId", "e3"},
                      {"foodId", "12"},
                      {"servingId", "s9"},
                      {"barcode", nullptr},
                      {"mealType", "snack"},
                      {"name", "Alimento FatSecret"},
                      {"grams", 100.0},
                      {"calories", 0.0},
                      {"carbs", 0.0},
                      {"protein", 0.0},
                      {"fats", 0.0},
                      {"sugars", nullptr}});
  EXPECT_EQ(o.value(), expected);

  auto requests = fake.requests();
  // Asserted because the checks below index up to 3. The element that was not an object caused no
  // request.
  ASSERT_EQ(requests.size(), 4u);  // the day, then one food per entry in order
  // The date was passed with spaces around it, so this also shows that it is trimmed before
  // conversion.
  EXPECT_EQ(requests[0].params.find("date")->second, "19723");
  EXPECT_EQ(requests[0].params.find("format")->second, "json");
  EXPECT_EQ(requests[0].params.find("oauth_token")->second, "tok");
  EXPECT_EQ(requests[1].params.find("food_id")->second, "10");
  EXPECT_EQ(requests[3].params.find("food_id")->second, "12");
}

TEST_F(FoodDay, DayAnswersWithoutEntries) {
  // An error object sent with a success status also counts as an empty day, not as a failure.
  const char* answers[] = {R"({"food_entries":null})", R"({"error":{"code":2,"message":"x"}})", "{}",
                           R"({"food_entries":{}})"};
  for (const char* answer : answers) {
    day = Json::parse(answer);
    Outcome o = fetch();
    ASSERT_TRUE(o.is_ok()) << o.error();
    EXPECT_EQ(o.value(), Json::array()) << answer;
  }
  // A lone entry arrives as an object, not as a list of one. Food 2 is not in foods, so its
  // details fail with 500 and the entry must still be returned.
  day = R"({"food_entries":{"food_entry":{"food_entry_id":"1","food_id":"2","serving_id":"3"}}})"_json;
  Outcome single = fetch();
  ASSERT_TRUE(single.is_ok());
  EXPECT_EQ(single.value().size(), 1u);
}

TEST_F(FoodDay, AnswersAreReadAsTextBeforeJson) {
  // A stray byte that is not UTF-8 (0xFF) becomes U+FFFD instead of failing the day.
  fake.reply([](const FatSecretFake::Seen& seen, httplib::Response& res) {
    if (seen.path == "/rest/food-entries/v1")
      return res.set_content(
          "{\"food_entries\":{\"food_entry\":{\"food_entry_id\":\"1\",\"food_id\":\"2\",\"serving_id\":\"3\xFF\"}}}",
          "application/json");
    res.set_content("{\"food\":{\"food_name\":\"F\xFF\"}}", "application/json");
  });
  Outcome o = fetch();
  ASSERT_TRUE(o.is_ok()) << o.error();
  ASSERT_EQ(o.value().size(), 1u);
  // EF BF BD is U+FFFD in UTF-8; the valid character before the stray byte is kept.
  EXPECT_EQ(o.value()[0]["servingId"], "3\xEF\xBF\xBD");
  EXPECT_EQ(o.value()[0]["name"], "F\xEF\xBF\xBD");
}

TEST_F(FoodDay, AnEntryWithoutIdsFailsTheWholeDay) {
  struct Case {
    const char* entry;
    const char* error;
  };
  // A blank, a missing and a null id are treated alike, and the error names the field concerned.
  const Case cases[] = {
      {R"({"food_entry_id":"  ","food_id":"2","serving_id":"3"})", "FatSecret non ha restituito food_entry_id."},
      {R"({"food_entry_id":"1","serving_id":"3"})", "FatSecret non ha restituito food_id."},
      {R"({"food_entry_id":"1","food_id":"2","serving_id":null})", "FatSecret non ha restituito serving_id."},
  };
  for (const auto& c : cases) {
    // A complete entry precedes the broken one, so the error shows that no partial day is
    // returned.
    day = {{"food_entries",
            {{"food_entry",
              Json::array({{{"food_entry_id", "0"}, {"food_id", "1"}, {"serving_id", "1"}}, Json::parse(c.entry)})}}}};
    Outcome o = fetch();
    ASSERT_FALSE(o.is_ok());
    EXPECT_EQ(o.error(), c.error);
  }
}

TEST_F(FoodDay, DayRequestFailures) {
  fake.reply([](const FatSecretFake::Seen&, httplib::Response& res) {
    res.status = 500;
    res.set_content("maintenance", "text/plain");
  });
  Outcome down = fetch();
  ASSERT_FALSE(down.is_ok());
  // The error carries the status, its reason phrase and the body, so the service's own message
  // reaches the caller.
  EXPECT_EQ(down.error(), "FatSecret API error 500 Internal Server Error: maintenance");

  fake.reply([](const FatSecretFake::Seen&, httplib::Response& res) { res.set_content("not json", "text/plain"); });
  Outcome garbled = fetch();
  ASSERT_FALSE(garbled.is_ok());
  // Only the start is compared, because the parser's details follow it.
  EXPECT_TRUE(garbled.error().starts_with("error decoding response body")) << garbled.error();

  fake.reply([](const FatSecretFake::Seen&, httplib::Response& res) {
    // The answer takes 500 ms against a limit of 150 ms, a gap wide enough for the timeout to come
    // first.
    std::this_thread::sleep_for(500ms);
    res.set_content("{}", "application/json");
  });
  // Called directly because fetch() allows 2 seconds, which would outlast the delay.
  Outcome slow = commands::fetch_fatsecret_food_entries_for_date("ck", "cs", "tok", "ts", "2024-01-01",
                                                                 {fake.origin(), fake.origin(), 150ms});
  ASSERT_FALSE(slow.is_ok());
  EXPECT_EQ(slow.error(), "Request timed out after 150 ms");
}

}  // namespace
}  // namespace kelvara

/*
 * Checks that JSON nested deeper than kMaxJsonDepth comes back as an ordinary error, first from
 * the parser pair try_parse_json and parse_json, then through two callers that read text from
 * outside: a fetch from a service and the loading of stored scans. Inputs are built as text by
 * nested(), and the two callers get 100'000 levels, far past the limit.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "commands/file_scan/scan_store.h"
#include "commands/hevy/hevy_command.h"
#include "fakes/recording_server.h"
#include "platform/json_parse.h"
#include "support/temp_dir.h"

namespace kelvara {
namespace {

using namespace std::chrono_literals;

// `depth` nested arrays around `inner`, as text (building it as a value would recurse).
std::string nested(std::size_t depth, const std::string& inner = "1") {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(JsonDepth, RefusesTextNestedPastTheLimitBeforeParsing) {
  struct Case {
    std::string text;
    bool parses;
  };
  // Objects and arrays share one count: kMaxJsonDepth - 1 arrays around {"k":1} reach the limit
  // exactly and parse, while one more array is refused.
  const Case cases[] = {
      {nested(kMaxJsonDepth), true},
      {nested(kMaxJsonDepth + 1), false},
      {std::string(kMaxJsonDepth - 1, '[') + "{\"k\":1}" + std::string(kMaxJsonDepth - 1, ']'), true},
      {std::string(kMaxJsonDepth, '[') + "{\"k\":1}" + std::string(kMaxJsonDepth, ']'), false},
      // Brackets inside strings, escaped quotes among them, do not count.
      {"[\"" + std::string(2000, '[') + "\\\"" + std::string(2000, '{') + "\"]", true},
      {"{\"a\\\\\":" + nested(kMaxJsonDepth - 1) + "}", true},
      // Depth counts nesting, not how many containers there are.
      {"[" +
           [] {
             // Gives 5002 opening brackets but a depth of only 2. The closing "[]]" supplies the
             // element that the last comma needs.
             std::string many;
             for (int i = 0; i < 5000; ++i) many += "[1],";
             return many;
           }() +
           "[]]",
       true},
      // Far past the limit: refused without recursing (this would overflow the stack).
      {nested(1'000'000), false},
      {std::string(1'000'000, '{'), false},
  };
  for (const auto& c : cases) {
    auto parsed = try_parse_json(c.text);
    EXPECT_EQ(parsed.has_value(), c.parses) << c.text.substr(0, 80);
    auto strict = parse_json(c.text);
    EXPECT_EQ(strict.is_ok(), c.parses);
    if (!c.parses) {
      // The message spells out 512, so a change of kMaxJsonDepth has to be matched here.
      EXPECT_EQ(strict.error(), "error decoding response body: JSON nested deeper than 512 levels");
    }
  }
  // An ordinary syntax error keeps the same prefix as the depth error; the rest of its text is
  // left open.
  EXPECT_FALSE(try_parse_json("[1,"));
  EXPECT_EQ(parse_json("[1,").error().rfind("error decoding response body: ", 0), 0u);
}

TEST(JsonDepth, AServiceAnswerNestedTooDeepFailsTheFetch) {
  testing::RecordingServer server;
  const std::string body = R"({"page_count":1,"workouts":[)" + nested(100'000) + "]}";
  server.reply([&](const httplib::Request&, httplib::Response& res) { res.set_content(body, "application/json"); });
  Outcome o = commands::fetch_hevy_workouts("key", server.url(""));
  ASSERT_FALSE(o.is_ok());
  EXPECT_EQ(o.error(), "error decoding response body: JSON nested deeper than 512 levels");
}

TEST(JsonDepth, AStoredScanResultNestedTooDeepIsLeftOut) {
  testing::TempDir dir;
  const auto store = dir / "file-scans";
  std::filesystem::create_directories(store);
  testing::write_file(store / "deep.json", "{\"folderId\":\"deep\",\"tree\":" + nested(100'000) + "}");
  testing::write_file(store / "kept.json", R"({"folderId":"kept"})");
  auto loaded = commands::load_scan_results(dir.path());
  // Checked before std::get, which would throw on another alternative. One refused file must not
  // fail the whole load.
  ASSERT_EQ(loaded.index(), 0u);
  EXPECT_EQ(std::get<commands::StoredScansText>(loaded).json, R"([{"folderId":"kept"}])");
}

}  // namespace
}  // namespace kelvara

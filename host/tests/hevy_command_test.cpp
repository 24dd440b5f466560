#include "commands/hevy/hevy_command.h"

#include <gtest/gtest.h>

#include "fakes/recording_server.h"

namespace kelvara {
namespace {

using namespace std::chrono_literals;
using testing::RecordingServer;

// A Hevy fake that answers page N with pages[N-1] (status 200, JSON text).
void serve_pages(RecordingServer& server, std::vector<std::string> pages) {
  server.reply([pages](const httplib::Request& req, httplib::Response& res) {
    std::size_t page = std::stoul(req.get_param_value("page"));
    if (page == 0 || page > pages.size()) {
      res.status = 404;
      return;
    }
    res.set_content(pages[page - 1], "application/json");
  });
}

TEST(FetchHevyWorkouts, BlankKeySendsNothing) {
  RecordingServer server;
  for (const char* key : {"", "   ", "\t\n", "\xC2\xA0\xE2\x80\x83"}) {
    Outcome o = commands::fetch_hevy_workouts(key, server.url(""));
    ASSERT_FALSE(o.is_ok());
    EXPECT_EQ(o.error(), "Missing Hevy API key");
  }
  EXPECT_TRUE(server.requests().empty());
}

TEST(FetchHevyWorkouts, SendsTheTrimmedKeyAndPageQuery) {
  RecordingServer server;
  serve_pages(server, {R"({"workouts":[{"id":"w1"}]})"});
  Outcome o = commands::fetch_hevy_workouts("  key-123 \n", server.url(""));
  ASSERT_TRUE(o.is_ok()) << o.error();
  auto seen = server.last();
  EXPECT_EQ(seen.method, "GET");
  EXPECT_EQ(seen.path, "/v1/workouts");
  EXPECT_EQ(seen.param("page"), "1");
  EXPECT_EQ(seen.param("pageSize"), "10");
  EXPECT_EQ(seen.header("api-key"), "key-123");
  EXPECT_EQ(seen.header("accept"), "application/json");
  EXPECT_FALSE(seen.has("Authorization"));
}

TEST(FetchHevyWorkouts, FollowsThePageCountOfEachAnswer) {
  struct Case {
    const char* name;
    std::vector<std::string> pages;
    std::size_t requests;
    Json workouts;
  };
  const Case cases[] = {
      {"page_count 3",
       {R"({"page":1,"page_count":3,"workouts":[{"id":"a"},{"id":"b"}]})",
        R"({"page_count":3,"workouts":[{"id":"c"}]})", R"({"page_count":3,"workouts":[{"id":"d","sets":[1,2.5]}]})"},
       3,
       R"([{"id":"a"},{"id":"b"},{"id":"c"},{"id":"d","sets":[1,2.5]}])"_json},
      {"pageCount 2", {R"({"pageCount":2,"workouts":[1]})", R"({"pageCount":2,"workouts":[2]})"}, 2, {1, 2}},
      {"neither key", {R"({"workouts":[1]})", R"({"workouts":[2]})"}, 1, {1}},
      {"page_count as text", {R"({"page_count":"3","workouts":[1]})", "{}"}, 1, {1}},
      {"page_count fractional", {R"({"page_count":3.0,"workouts":[1]})", "{}"}, 1, {1}},
      {"page_count negative", {R"({"page_count":-2,"workouts":[1]})", "{}"}, 1, {1}},
      {"unusable page_count does not fall back",
       {R"({"page_count":null,"pageCount":2,"workouts":[1]})", R"({"workouts":[2]})"},
       1,
       {1}},
      {"page_count 0", {R"({"page_count":0,"workouts":[1]})", "{}"}, 1, {1}},
      {"a page without workouts",
       {R"({"page_count":3})", R"({"page_count":3,"workouts":{}})", R"({"page_count":3,"workouts":[9]})"},
       3,
       {9}},
      {"the latest answer decides",
       {R"({"page_count":5,"workouts":[1]})", R"({"page_count":2,"workouts":[2]})"},
       2,
       {1, 2}},
      {"not an object", {"[1,2]", "{}"}, 1, Json::array()},
  };
  for (const auto& c : cases) {
    RecordingServer server;
    serve_pages(server, c.pages);
    Outcome o = commands::fetch_hevy_workouts("k", server.url(""));
    ASSERT_TRUE(o.is_ok()) << c.name << ": " << o.error();
    EXPECT_EQ(o.value(), c.workouts) << c.name;
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), c.requests) << c.name;
    for (std::size_t i = 0; i < requests.size(); ++i) EXPECT_EQ(requests[i].param("page"), std::to_string(i + 1));
  }
}

TEST(FetchHevyWorkouts, StopsAtAPageCountPastTheCap) {
  const std::string cap = std::to_string(commands::kMaxHevyPages);
  const std::string past = std::to_string(commands::kMaxHevyPages + 1);
  struct Case {
    std::string first_count;  // the page count every answer but the last announces
    std::size_t requests;
    std::string error;  // empty: the call succeeds after the second page, which announces 2
  };
  const Case cases[] = {
      {"18446744073709551615", 1,
       "Hevy API reported 18446744073709551615 pages, more than the " + cap + " this import reads"},
      {past, 1, "Hevy API reported " + past + " pages, more than the " + cap + " this import reads"},
      {cap, 2, ""},
  };
  for (const auto& c : cases) {
    RecordingServer server;
    server.reply([&c](const httplib::Request& req, httplib::Response& res) {
      const std::string page = req.get_param_value("page");
      if (std::stoul(page) > 50) {  // ends an endless walk
        res.status = 500;
        return;
      }
      const std::string count = page == "1" ? c.first_count : "2";
      res.set_content(R"({"page_count":)" + count + R"(,"workouts":[)" + page + "]}", "application/json");
    });
    Outcome o = commands::fetch_hevy_workouts("k", server.url(""));
    EXPECT_EQ(server.requests().size(), c.requests) << c.first_count;
    if (c.error.empty()) {
      ASSERT_TRUE(o.is_ok()) << o.error();
      EXPECT_EQ(o.value(), Json::array({1, 2}));
    } else {
      ASSERT_FALSE(o.is_ok()) << c.first_count;
      EXPECT_EQ(o.error(), c.error);
    }
  }
}

TEST(FetchHevyWorkouts, FailuresEndTheWholeCall) {
  RecordingServer server;
  server.reply([](const auto&, httplib::Response& res) {
    res.status = 401;
    res.set_content("Unauthorized", "text/plain");
  });
  Outcome denied = commands::fetch_hevy_workouts("k", server.url(""));
  ASSERT_FALSE(denied.is_ok());
  EXPECT_EQ(denied.error(), "Hevy API error 401 Unauthorized: Unauthorized");

  server.reply([](const httplib::Request& req, httplib::Response& res) {
    if (req.get_param_value("page") == "1")
      return res.set_content(R"({"page_count":2,"workouts":[1]})", "application/json");
    res.status = 599;
    res.set_content("odd", "text/plain");
  });
  Outcome second = commands::fetch_hevy_workouts("k", server.url(""));
  ASSERT_FALSE(second.is_ok());
  EXPECT_EQ(second.error(), "Hevy API error 599 <unknown status code>: odd");

  for (auto [head, expected] :
       {std::pair{"500 Internal Server Error", "Hevy API error 500 Internal Server Error: "}, {"200 OK", ""}}) {
    testing::RawAnswerServer cut(std::string("HTTP/1.1 ") + head + "\r\nContent-Length: 50\r\n\r\n{\"page");
    Outcome o = commands::fetch_hevy_workouts("k", cut.url(""));
    ASSERT_FALSE(o.is_ok());
    if (*expected) {
      EXPECT_EQ(o.error(), expected);  // an error body that cannot be read counts as empty
    } else {
      EXPECT_FALSE(o.error().starts_with("Hevy API error")) << o.error();
    }
  }

  server.reply([](const auto&, httplib::Response& res) { res.set_content("<html>", "text/html"); });
  Outcome garbled = commands::fetch_hevy_workouts("k", server.url(""));
  ASSERT_FALSE(garbled.is_ok());
  EXPECT_TRUE(garbled.error().starts_with("error decoding response body: ")) << garbled.error();

  server.reply([](const auto&, httplib::Response& res) {
    std::this_thread::sleep_for(500ms);
    res.set_content("{}", "application/json");
  });
  Outcome slow = commands::fetch_hevy_workouts("secret-hevy-key", server.url(""), 150ms);
  ASSERT_FALSE(slow.is_ok());
  EXPECT_EQ(slow.error(), "Request timed out after 150 ms");
}

}  // namespace
}  // namespace kelvara

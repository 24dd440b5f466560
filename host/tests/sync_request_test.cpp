/*
 * Sends requests through commands::post_sync_request to a recording server on loopback and
 * compares what arrived with what was asked for. Each request starts as a Json record from
 * `input`, and the server's last request shows the method, path, query, headers and body that went
 * over the wire. The later tests turn this round: the server's answer is scripted, or there is
 * none, and the returned Outcome is checked. An Outcome is ok whenever the server answered,
 * whatever the status, and an error when no answer came or the request was refused before sending.
 */
#include <gtest/gtest.h>

#include "commands/command_records.h"
#include "commands/sync_request/sync_request_command.h"
#include "fakes/recording_server.h"

namespace kelvara {
namespace {

using namespace std::chrono_literals;
using testing::RecordingServer;

// `extra` is null by default and then skipped; otherwise its keys are added to the three basic
// ones and replace those of the same name.
Json input(const std::string& base, const std::string& endpoint, const std::string& method, Json extra = {}) {
  Json in = {{"endpoint", endpoint}, {"apiBaseUrl", base}, {"method", method}};
  if (extra.is_object()) in.update(extra);
  return commands::read_record(in, commands::kSyncRequestInput);
}

TEST(PostSyncRequest, BuildsAddressMethodAndHeaders) {
  RecordingServer server;
  const std::string base = server.url("/api/v1");
  struct Case {
    Json in;
    std::string method, target;
  };
  // Slashes at the end of the base are dropped but none is added: "/api/v1///" with "/me" gives
  // "/api/v1/me", while "/api/v1" with "me" gives "/api/v1me". Method names match in upper or
  // lower case, and one outside GET, POST, PUT, PATCH and DELETE, such as HEAD or "fetch", is sent
  // as POST.
  const Case cases[] = {
      {input(base + "///", "/me", "get"), "GET", "/api/v1/me"}, {input(base, "me", "GET"), "GET", "/api/v1me"},
      {input(base, "/x", "post"), "POST", "/api/v1/x"},         {input(base, "/x", "HEAD"), "POST", "/api/v1/x"},
      {input(base, "/x", "fetch"), "POST", "/api/v1/x"},        {input(base, "/x", "Patch"), "PATCH", "/api/v1/x"},
      {input(base, "/x", "put"), "PUT", "/api/v1/x"},           {input(base, "/x", "delete"), "DELETE", "/api/v1/x"},
  };
  for (const auto& c : cases) {
    Outcome o = commands::post_sync_request(c.in);
    ASSERT_TRUE(o.is_ok()) << o.error();
    auto seen = server.last();
    EXPECT_EQ(seen.method, c.method);
    EXPECT_EQ(seen.path, c.target);
    EXPECT_EQ(seen.header("Content-Type"), "application/json");
    // No case passes an access token, so the header must be absent, not empty.
    EXPECT_FALSE(seen.has("Authorization"));
  }
}

TEST(PostSyncRequest, QueryHeadersTokenAndBody) {
  RecordingServer server;
  const std::string base = server.url("/api/v1");
  // Query pairs in order; an ISO time stamp passes unchanged.
  Outcome o = commands::post_sync_request(input(
      base, "/sync/pull", "GET",
      {{"queryParams", Json::array({Json::array({"v", "2"}), Json::array({"since", "2026-03-07T10:00:00.000Z"})})},
       {"headers", Json::array({Json::array({"X-Kelvara-Client", "desktop/0.3.7"}),
                                Json::array({"X-Kelvara-Sync-Protocol", "2"})})},
       {"accessToken", "tok-abc"},
       {"body", "{\"a\":1}"}}));
  ASSERT_TRUE(o.is_ok()) << o.error();
  auto seen = server.last();
  EXPECT_EQ(seen.param("v"), "2");
  EXPECT_EQ(seen.param("since"), "2026-03-07T10:00:00.000Z");
  EXPECT_EQ(seen.header("X-Kelvara-Client"), "desktop/0.3.7");
  EXPECT_EQ(seen.header("X-Kelvara-Sync-Protocol"), "2");
  EXPECT_EQ(seen.header("Authorization"), "Bearer tok-abc");
  // The body {"a":1} is 7 bytes long, which shows that a GET carries its body too.
  EXPECT_EQ(seen.header("Content-Length"), "7");

  // A value holding "&" or "#" cannot add pairs or cut the address.
  o = commands::post_sync_request(
      input(base, "/sync/pull", "GET", {{"queryParams", Json::array({Json::array({"since", "a&admin=1#frag"})})}}));
  ASSERT_TRUE(o.is_ok()) << o.error();
  seen = server.last();
  // The server sees the value whole only if "&" and "#" were percent-encoded on the way out.
  EXPECT_EQ(seen.param("since"), "a&admin=1#frag");
  EXPECT_EQ(seen.params.count("admin"), 0u);

  // An empty list adds no "?"; an empty token sends no Authorization.
  o = commands::post_sync_request(
      input(base, "/me", "POST", {{"queryParams", Json::array()}, {"accessToken", ""}, {"body", "{}"}}));
  ASSERT_TRUE(o.is_ok()) << o.error();
  seen = server.last();
  EXPECT_TRUE(seen.params.empty());
  EXPECT_FALSE(seen.has("Authorization"));
  EXPECT_EQ(seen.body, "{}");
}

TEST(PostSyncRequest, ReturnsEveryStatusWithItsBody) {
  RecordingServer server;
  // Error statuses count as answers: 404 and 500 give an ok Outcome with their body, and 204 gives
  // an empty one.
  for (auto [status, body] : {std::pair{404, std::string("Missing")},
                              {500, "{\"error\":\"BOOM\"}"},
                              {204, ""},
                              {200, std::string("bad \xFF byte")}}) {
    server.reply([status = status, body = body](const auto&, httplib::Response& res) {
      res.status = status;
      if (!body.empty()) res.set_content(body, "text/plain");
    });
    Outcome o = commands::post_sync_request(input(server.url("/api/v1"), "/me", "GET"));
    ASSERT_TRUE(o.is_ok()) << o.error();
    EXPECT_EQ(o.value()["status"], status);
    // The byte FF can't occur in UTF-8, so it comes back as the replacement character U+FFFD,
    // whose bytes are EF BF BD.
    EXPECT_EQ(o.value()["body"], status == 200 ? "bad \xEF\xBF\xBD byte" : body);
  }
}

TEST(PostSyncRequest, FailsWithoutAnAnswer) {
  RecordingServer server;
  server.reply([](const auto&, httplib::Response& res) {
    // The answer takes 600 ms against a limit of 200 ms, so the limit is reached first.
    std::this_thread::sleep_for(600ms);
    res.set_content("late", "text/plain");
  });
  Outcome slow = commands::post_sync_request(input(server.url("/api/v1"), "/me", "GET"), 200ms);
  ASSERT_FALSE(slow.is_ok());
  EXPECT_EQ(slow.error(), "Request timed out after 200 ms");

  // Nothing listens on this port, so the connection itself fails.
  int port = testing::closed_loopback_port();
  Outcome refused = commands::post_sync_request(
      input("http://127.0.0.1:" + std::to_string(port) + "/api/v1", "/me", "GET", {{"accessToken", "secret-tok-1"}}));
  ASSERT_FALSE(refused.is_ok());
  // The error text may be shown or logged, so it must not carry the access token.
  EXPECT_EQ(refused.error().find("secret-tok-1"), std::string::npos);

  // The line break would end X-A early and start a second header, X-B; the request fails and the
  // error names the header without its value.
  Outcome injected = commands::post_sync_request(
      input(server.url("/api/v1"), "/me", "GET", {{"headers", Json::array({Json::array({"X-A", "1\r\nX-B: 2"})})}}));
  ASSERT_FALSE(injected.is_ok());
  EXPECT_EQ(injected.error(), "Invalid value for HTTP header X-A: line breaks and NUL characters are not allowed");
}

}  // namespace
}  // namespace kelvara

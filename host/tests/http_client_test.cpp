#include "platform/http/http_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "fakes/loopback_server.h"
#include "fakes/recording_server.h"
#include "fakes/test_tls.h"
#include "platform/http/status_text.h"

namespace kelvara {
namespace {

using namespace std::chrono_literals;
using testing::LoopbackServer;
using testing::RecordingServer;

TEST(HttpClient, SendsMethodHeadersAndBodyAsGiven) {
  RecordingServer server;
  struct Case {
    std::string method;
    std::optional<std::string> body;
  };
  const Case cases[] = {{"GET", std::nullopt}, {"GET", "{\"a\":1}"}, {"POST", "{\"b\":2}"},    {"POST", std::nullopt},
                        {"PUT", "x"},          {"PATCH", "y"},       {"DELETE", std::nullopt}, {"DELETE", "z"}};
  for (const auto& c : cases) {
    http::Request request;
    request.method = c.method;
    request.url = server.url("/echo?v=2");
    request.headers = {{"Content-Type", "application/json"}, {"X-Twice", "1"}, {"X-Twice", "2"}};
    request.body = c.body;
    auto result = http::perform(request);
    ASSERT_TRUE(result) << c.method << ": " << result.error();
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, "ok");
    ASSERT_NE(result->header("content-type"), nullptr);
    auto seen = server.last();
    EXPECT_EQ(seen.method, c.method);
    if (c.method == "GET" && c.body) {  // the fake does not read GET bodies; their length shows they were sent
      EXPECT_EQ(seen.header("Content-Length"), std::to_string(c.body->size()));
    } else {
      EXPECT_EQ(seen.body, c.body.value_or(""));
    }
    EXPECT_EQ(seen.header("Content-Type"), "application/json");
    EXPECT_EQ(seen.headers.count("X-Twice"), 2u);
    EXPECT_FALSE(seen.has("Expect"));
  }
}

TEST(HttpClient, EveryStatusIsAnAnswerNotAnError) {
  RecordingServer server;
  for (int status : {201, 204, 304, 400, 402, 404, 500, 503}) {
    server.reply([status](const auto&, httplib::Response& res) {
      res.status = status;
      if (status != 204 && status != 304) res.set_content("body " + std::to_string(status), "text/plain");
    });
    auto result = http::perform({.url = server.url("/status")});
    ASSERT_TRUE(result) << result.error();
    EXPECT_EQ(result->status, status);
    if (status != 204 && status != 304) {
      EXPECT_EQ(result->body, "body " + std::to_string(status));
    }
  }
}

TEST(HttpClient, RefusesHeadersThatCouldSplitTheRequest) {
  RecordingServer server;
  struct Case {
    http::Header header;
    const char* error;
  };
  const Case cases[] = {
      {{"X-Ok", std::string("secret-value\r\nX-Injected: 1")}, "Invalid value for HTTP header X-Ok"},
      {{"X-Ok", std::string("secret-value\nmore")}, "Invalid value for HTTP header X-Ok"},
      {{"X-Ok", std::string("secret-value\0more", 17)}, "Invalid value for HTTP header X-Ok"},
      {{"X-Bad\r\nX-Injected", "1"}, "Invalid HTTP header name"},
      {{"X Bad", "1"}, "Invalid HTTP header name"},
      {{"X-Bad:", "1"}, "Invalid HTTP header name"},
      {{"", "1"}, "Invalid HTTP header name"},
  };
  for (const auto& c : cases) {
    auto result = http::perform({.url = server.url("/"), .headers = {c.header}});
    ASSERT_FALSE(result);
    EXPECT_TRUE(result.error().starts_with(c.error)) << result.error();
    EXPECT_EQ(result.error().find("secret-value"), std::string::npos);
  }
  EXPECT_TRUE(server.requests().empty());
}

TEST(HttpClient, AddressPolicyAllowsHttpsAndLoopbackHttpOnly) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://api.example.test/v1", true},
      {"http://127.0.0.1:8080/x", true},
      {"http://localhost/x", true},
      {"http://[::1]:9/x", true},
      {"http://api.example.test/v1", false},
      {"http://127.0.0.2/", false},
      {"ftp://127.0.0.1/x", false},
      {"file:///etc/passwd", false},
      {"not an address", false},
      {"https://h/a b", false},
      {"https://h/a\r\nb", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(http::allowed_url(c.url), c.allowed) << c.url;

  auto refused = http::perform({.url = "ftp://127.0.0.1:1/file"});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), "Only https addresses are allowed");
  auto invalid = http::perform({.url = "https://h/?key=secret-in-query x"});
  ASSERT_FALSE(invalid);
  EXPECT_EQ(invalid.error(), "Invalid address");
  auto method = http::perform({.method = "TRACE", .url = "http://127.0.0.1:1/"});
  ASSERT_FALSE(method);
  EXPECT_EQ(method.error(), "Unsupported HTTP method");
}

TEST(HttpClient, RedirectsKeepCredentialsOnTheSameOriginOnly) {
  RecordingServer other;  // another origin: same address, another port
  RecordingServer server;
  server.reply([&](const httplib::Request& req, httplib::Response& res) {
    if (req.path == "/same") return res.set_redirect("/final", 307);
    if (req.path == "/cross") return res.set_redirect(other.url("/landing"), 307);
    if (req.path == "/cross-host")
      return res.set_redirect("http://localhost:" + std::to_string(other.http.port()) + "/landing", 302);
    res.set_content("final", "text/plain");
  });
  const std::vector<http::Header> headers = {{"Authorization", "Bearer token-123456"},
                                             {"api-key", "hevy-key-123456"},
                                             {"X-Kelvara-Client", "desktop/0.3.7"},
                                             {"Accept", "application/json"},
                                             {"Content-Type", "application/json"}};

  auto same = http::perform({.method = "POST", .url = server.url("/same"), .headers = headers, .body = "{}"});
  ASSERT_TRUE(same) << same.error();
  EXPECT_EQ(same->body, "final");
  auto final_seen = server.last();
  EXPECT_EQ(final_seen.path, "/final");
  EXPECT_EQ(final_seen.method, "POST");
  EXPECT_EQ(final_seen.body, "{}");
  EXPECT_EQ(final_seen.header("Authorization"), "Bearer token-123456");
  EXPECT_EQ(final_seen.header("api-key"), "hevy-key-123456");

  for (const char* path : {"/cross", "/cross-host"}) {
    auto cross = http::perform({.method = "POST", .url = server.url(path), .headers = headers, .body = "{}"});
    ASSERT_TRUE(cross) << cross.error();
    EXPECT_EQ(cross->status, 200);
    auto landed = other.last();
    EXPECT_EQ(landed.path, "/landing");
    EXPECT_FALSE(landed.has("Authorization")) << path;
    EXPECT_FALSE(landed.has("api-key")) << path;
    EXPECT_FALSE(landed.has("X-Kelvara-Client")) << path;
    EXPECT_EQ(landed.header("Accept"), "application/json");
    // 307 keeps the method and body; 302 after a POST continues as GET without body.
    EXPECT_EQ(landed.method, std::string(path) == "/cross" ? "POST" : "GET");
  }
}

TEST(HttpClient, RedirectLimitsAndPolicy) {
  RecordingServer server;
  server.reply([&](const httplib::Request& req, httplib::Response& res) {
    if (req.path == "/loop") return res.set_redirect("/loop", 302);
    if (req.path == "/plain") return res.set_redirect("http://service.invalid/steal", 302);
    if (req.path == "/see-other") return res.set_redirect("/done", 303);
    if (req.path == "/no-location") {
      res.status = 302;
      return;
    }
    res.set_content("done", "text/plain");
  });
  auto loop = http::perform({.url = server.url("/loop")});
  ASSERT_FALSE(loop);
  EXPECT_EQ(loop.error(), "Too many redirects (more than 10)");
  EXPECT_EQ(server.requests().size(), 11u);

  auto plain = http::perform({.url = server.url("/plain")});
  ASSERT_FALSE(plain);
  EXPECT_EQ(plain.error(), "Redirect to an address that is not https");

  auto see_other = http::perform({.method = "PUT", .url = server.url("/see-other"), .body = "data"});
  ASSERT_TRUE(see_other) << see_other.error();
  EXPECT_EQ(server.last().method, "GET");
  EXPECT_EQ(server.last().body, "");

  auto bare = http::perform({.url = server.url("/no-location")});
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->status, 302);
}

TEST(HttpClient, TimeLimitCoversTheWholeExchange) {
  std::atomic<bool> stop{false};  // outlives the server, whose threads may still be answering
  LoopbackServer server;
  server.server().Get("/slow-head", [&](const auto&, httplib::Response& res) {
    for (int i = 0; i < 30 && !stop; ++i) std::this_thread::sleep_for(50ms);
    res.set_content("late", "text/plain");
  });
  // Keeps sending bytes, so no single wait is long: only a limit on the whole exchange ends it.
  server.server().Get("/trickle", [&](const auto&, httplib::Response& res) {
    res.set_chunked_content_provider("text/plain", [&](size_t, httplib::DataSink& sink) {
      std::this_thread::sleep_for(20ms);
      return !stop && sink.write("x", 1);
    });
  });
  server.start();
  for (const char* path : {"/slow-head", "/trickle"}) {
    auto result = http::perform({.url = server.url(path), .timeout = 300ms});
    ASSERT_FALSE(result) << path;
    EXPECT_EQ(result.error(), "Request timed out after 300 ms") << path;
  }
  stop = true;
}

TEST(HttpClient, StreamsOnlySuccessfulBodies) {
  LoopbackServer server;
  server.server().Get("/stream", [](const auto&, httplib::Response& res) {
    auto sent = std::make_shared<int>(0);
    res.set_chunked_content_provider("text/plain", [sent](size_t, httplib::DataSink& sink) {
      if (*sent == 3) {
        sink.done();
        return true;
      }
      std::string part = "part" + std::to_string((*sent)++) + ";";
      return sink.write(part.data(), part.size());
    });
  });
  server.server().Get("/missing", [](const auto&, httplib::Response& res) {
    res.status = 404;
    res.set_content("nothing here", "text/plain");
  });
  server.start();

  std::string streamed;
  auto collect = [&](std::string_view chunk) {
    streamed.append(chunk);
    return true;
  };
  auto ok = http::perform({.url = server.url("/stream"), .on_body = collect});
  ASSERT_TRUE(ok) << ok.error();
  EXPECT_EQ(streamed, "part0;part1;part2;");
  EXPECT_EQ(ok->body, "");

  streamed.clear();
  auto missing = http::perform({.url = server.url("/missing"), .on_body = collect});
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 404);
  EXPECT_EQ(missing->body, "nothing here");
  EXPECT_EQ(streamed, "");

  auto stopped = http::perform({.url = server.url("/stream"), .on_body = [](std::string_view) { return false; }});
  ASSERT_FALSE(stopped);
  EXPECT_EQ(stopped.error(), "Transfer stopped by the receiver");
}

TEST(HttpClient, VerifiesTlsPeers) {
  const auto& tls = testing::test_tls();
  LoopbackServer server(tls.cert_file, tls.key_file);
  server.server().Get("/hello", [](const auto&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
  RecordingServer plain;
  server.server().Get("/down", [&](const auto&, httplib::Response& res) { res.set_redirect(plain.url("/x"), 302); });
  server.start();

  auto trusted = http::perform({.url = server.url("/hello"), .extra_ca_file = tls.ca_file});
  ASSERT_TRUE(trusted) << trusted.error();
  EXPECT_EQ(trusted->body, "hi");

  // A redirect never leaves https for plain http, not even on loopback.
  auto down = http::perform({.url = server.url("/down"), .extra_ca_file = tls.ca_file});
  ASSERT_FALSE(down);
  EXPECT_EQ(down.error(), "Redirect from https to http is not allowed");
  EXPECT_TRUE(plain.requests().empty());

  // Without the test authority the certificate is not trusted.
  auto untrusted = http::perform({.url = server.url("/hello")});
  ASSERT_FALSE(untrusted);
  // The certificate names 127.0.0.1 only: another name for the same address fails.
  auto wrong_name = http::perform(
      {.url = "https://localhost:" + std::to_string(server.port()) + "/hello", .extra_ca_file = tls.ca_file});
  ASSERT_FALSE(wrong_name);
}

TEST(HttpClient, ErrorTextsCarryNoSecrets) {
  int port = testing::closed_loopback_port();
  auto result = http::perform(
      {.url = "http://user:pass-secret-1@127.0.0.1:" + std::to_string(port) + "/path?key=query-secret-1&x=1",
       .headers = {{"Authorization", "Bearer header-secret-1"}}});
  ASSERT_FALSE(result);
  EXPECT_FALSE(result.error().empty());
  for (const char* secret : {"pass-secret-1", "query-secret-1", "header-secret-1"})
    EXPECT_EQ(result.error().find(secret), std::string::npos) << result.error();
}

TEST(HttpClient, BodyCutShort) {
  testing::RawAnswerServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 100\r\n\r\nshort");
  auto failed = http::perform({.url = server.url("/x")});
  ASSERT_FALSE(failed);
  EXPECT_FALSE(failed.error().empty());

  auto kept = http::perform({.url = server.url("/x"), .keep_answer_on_body_error = true});
  ASSERT_TRUE(kept) << kept.error();
  EXPECT_EQ(kept->status, 404);
  EXPECT_EQ(kept->body, "short");
  EXPECT_FALSE(kept->body_error.empty());

  auto ok = http::perform({.url = RecordingServer().url("/fine"), .keep_answer_on_body_error = true});
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->body_error, "");
}

TEST(HttpStatusText, ReasonPhrases) {
  EXPECT_EQ(http::status_line(401), "401 Unauthorized");
  EXPECT_EQ(http::status_line(429), "429 Too Many Requests");
  EXPECT_EQ(http::status_line(200), "200 OK");
  EXPECT_EQ(http::status_line(299), "299 <unknown status code>");
}

}  // namespace
}  // namespace kelvara

/*
 * Checks the stream parser by itself, then the streaming command and the plain HTTP command
 * against a local server. A test installs a reply, makes the call and reads back both the result
 * and the request that the server recorded. For the streaming command, a hub also passes emitted
 * events to a log, which is compared with the expected names and payloads. Replies that would
 * otherwise go on or wait for good are ended by a stop flag, set as soon as the call returns.
 */
#include "commands/ai/ai_commands.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "commands/ai/ai_stream_parser.h"
#include "commands/command_records.h"
#include "fakes/recording_server.h"

namespace kelvara {
namespace {

using namespace std::chrono_literals;
using commands::AiStreamParser;
using testing::RecordingServer;

using Emitted = std::vector<std::pair<std::string, Json>>;

// Expects each piece to be accepted and returns the events in order. `chunk` must be above zero or
// the loop never advances; substr shortens the last piece by itself. Nothing is flushed at the
// end, so text after the last separator yields no event.
Emitted parse_in_chunks(const std::string& stream, std::size_t chunk) {
  Emitted out;
  AiStreamParser parser([&](const std::string& name, const Json& payload) { out.emplace_back(name, payload); });
  for (std::size_t i = 0; i < stream.size(); i += chunk) EXPECT_TRUE(parser.feed(stream.substr(i, chunk)));
  return out;
}

Json token(const std::string& text) { return {{"content", text}}; }
Json done(std::int64_t credits, std::int64_t tokens) { return {{"creditsRemaining", credits}, {"tokensUsed", tokens}}; }

// An empty expected list means that the parser skips the blocks quietly: it emits nothing, yet
// feed() still returns true.
TEST(AiStreamParser, CutsBlocksOnlyAtTwoLineFeeds) {
  struct Case {
    const char* name;
    std::string stream;
    Emitted expected;
  };
  // "\r\n\r\n" has no two adjacent line feeds, so that block never ends. A figure counts only as
  // an integer within 64 signed bits: 12.5, the string "12", a missing member, 1e3 and
  // 9223372036854775808, one past the largest, all come out as 0. An error or done block does not
  // stop the parser, so later blocks are still read.
  const Case cases[] = {
      {"one block", "data: {\"type\":\"token\",\"content\":\"Ciao\"}\n\n", {{"kelvara-ai-token", token("Ciao")}}},
      {"two blocks",
       "data: {\"type\":\"token\",\"content\":\"a\"}\n\ndata: {\"type\":\"token\",\"content\":\"b\"}\n\n",
       {{"kelvara-ai-token", token("a")}, {"kelvara-ai-token", token("b")}}},
      {"leading blanks",
       "\n\n  \ndata: {\"type\":\"token\",\"content\":\"x\"}  \n\n",
       {{"kelvara-ai-token", token("x")}}},
      {"split character",
       "data: {\"type\":\"token\",\"content\":\"\xC3\xA8\xE2\x82\xAC\"}\n\n",
       {{"kelvara-ai-token", token("\xC3\xA8\xE2\x82\xAC")}}},
      {"no space after colon", "data:{\"type\":\"token\",\"content\":\"x\"}\n\n", {}},
      {"event line first", "event: token\ndata: {\"type\":\"token\",\"content\":\"x\"}\n\n", {}},
      {"two data lines",
       "data: {\"type\":\"token\",\"content\":\"x\"}\ndata: {\"type\":\"token\",\"content\":\"y\"}\n\n",
       {}},
      {"carriage returns only", "data: {\"type\":\"token\",\"content\":\"x\"}\r\n\r\n", {}},
      {"trailing text dropped",
       "data: {\"type\":\"token\",\"content\":\"x\"}\n\ndata: {\"type\":\"token\",\"content\":\"y\"}",
       {{"kelvara-ai-token", token("x")}}},
      {"not JSON, other type, type not text, content not text",
       "data: nope\n\ndata: {\"type\":\"ping\"}\n\ndata: {\"type\":1}\n\ndata: {\"type\":\"token\",\"content\":5}\n\n",
       {}},
      {"done figures",
       "data: {\"type\":\"done\",\"creditsRemaining\":12,\"tokensUsed\":-3}\n\n"
       "data: {\"type\":\"done\",\"creditsRemaining\":12.5,\"tokensUsed\":\"12\"}\n\n"
       "data: {\"type\":\"done\"}\n\n"
       "data: {\"type\":\"done\",\"creditsRemaining\":9223372036854775808,\"tokensUsed\":1e3}\n\n",
       {{"kelvara-ai-done", done(12, -3)},
        {"kelvara-ai-done", done(0, 0)},
        {"kelvara-ai-done", done(0, 0)},
        {"kelvara-ai-done", done(0, 0)}}},
      {"error and later blocks",
       "data: {\"type\":\"error\"}\n\ndata: {\"type\":\"error\",\"message\":\"quota\"}\n\n"
       "data: {\"type\":\"done\",\"creditsRemaining\":1,\"tokensUsed\":2}\n\ndata: "
       "{\"type\":\"token\",\"content\":\"z\"}\n\n",
       {{"kelvara-ai-error", Json("Unknown error")},
        {"kelvara-ai-error", Json("quota")},
        {"kelvara-ai-done", done(1, 2)},
        {"kelvara-ai-token", token("z")}}},
  };
  for (const auto& c : cases) {
    // Pieces of one byte part the two line feeds and the bytes of "è" and "€", so the parser has
    // to carry text from one feed to the next. The last size sends the stream whole.
    for (std::size_t chunk : {std::size_t(1), std::size_t(2), std::size_t(7), c.stream.size()}) {
      EXPECT_EQ(parse_in_chunks(c.stream, chunk), c.expected) << c.name << ", chunks of " << chunk;
    }
  }
}

// The second constructor argument caps the pending text, here at 64 bytes.
TEST(AiStreamParser, BoundsTheTextWaitingForASeparator) {
  Emitted out;
  AiStreamParser parser([&](const std::string& name, const Json& payload) { out.emplace_back(name, payload); }, 64);
  // Many blocks in all are fine: only the pending text counts.
  std::string block = "data: {\"type\":\"token\",\"content\":\"abc\"}\n\n";
  // A block is 40 bytes, so 4000 pass through in all, but each is cut off at its separator before
  // the next arrives.
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(parser.feed(block));
  EXPECT_EQ(out.size(), 100u);
  // 60 bytes without a separator stay under 64; the next 10 make 70 and feed() reports failure.
  EXPECT_TRUE(parser.feed(std::string(60, 'x')));
  EXPECT_FALSE(parser.feed(std::string(10, 'x')));
}

// Records events that the host emits.
struct EventLog : PageSink {
  // Held for each append. The tests read `events` without it, which relies on the command emitting
  // nothing more once it has returned.
  std::mutex mutex;
  Emitted events;
  void run_callback(std::uint64_t, const Json&) override {}
  void event_emitted(const std::string& name, const Json& payload) override {
    std::lock_guard lock(mutex);
    events.emplace_back(name, payload);
  }
};

// Adds a case's fields to the two that each call has, replacing any of the same name. A call with
// {} passes null, which update() would throw on, hence the object test.
Json stream_input(Json fields) {
  Json in = {{"accessToken", "tok-ai"}, {"message", "Ciao"}};
  if (fields.is_object()) in.update(fields);
  return commands::read_record(in, commands::kStreamMessageInput);
}

// The test framework builds a new fixture for each test, so the log starts empty and no reply
// carries over from another test.
struct AiStreamTest : ::testing::Test {
  RecordingServer server;
  EventHub hub;
  std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
  void SetUp() override { hub.attach(log); }
  std::string base() { return server.url("/api/v1/ai"); }
};

TEST_F(AiStreamTest, SendsTheMessageRequest) {
  struct Case {
    Json fields;
    Json expected;  // members of the body besides "message"
  };
  // History comes in as text and goes out as parsed JSON: "not json" becomes an empty array, and
  // the blanks around " {} " do no harm. Context stays a string even when it holds JSON. The
  // output format, locale and attachments appear only if given, and an empty attachment list
  // counts as given.
  const Case cases[] = {
      {Json::object(), {{"history", Json::array()}, {"context", nullptr}, {"contextType", "board"}}},
      {{{"history", "not json"}, {"context", "{\"tasks\":[]}"}, {"contextType", "recipes"}},
       {{"history", Json::array()}, {"context", "{\"tasks\":[]}"}, {"contextType", "recipes"}}},
      {{{"history", " {} "}, {"outputFormat", "json"}, {"locale", "en"}, {"attachments", Json::array()}},
       {{"history", Json::object()},
        {"context", nullptr},
        {"contextType", "board"},
        {"outputFormat", "json"},
        {"locale", "en"},
        {"attachments", Json::array()}}},
      {{{"history", "[{\"role\":\"user\",\"content\":\"hi\"}]"},
        {"attachments", Json::array({{{"name", "a.png"}, {"mimeType", "image/png"}, {"dataBase64", "AAAA"}}})}},
       {{"history", Json::array({{{"role", "user"}, {"content", "hi"}}})},
        {"context", nullptr},
        {"contextType", "board"},
        {"attachments", Json::array({{{"name", "a.png"}, {"mimeType", "image/png"}, {"dataBase64", "AAAA"}}})}}},
  };
  for (const auto& c : cases) {
    Outcome o = commands::stream_kelvara_ai_message(hub, stream_input(c.fields), base());
    ASSERT_TRUE(o.is_ok()) << o.error();
    // The answer's text travels only as events, so a successful call returns null.
    EXPECT_TRUE(o.value().is_null());
    auto seen = server.last();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.path, "/api/v1/ai/message");
    EXPECT_EQ(seen.header("Authorization"), "Bearer tok-ai");
    EXPECT_EQ(seen.header("Content-Type"), "application/json");
    EXPECT_EQ(seen.header("Accept"), "text/event-stream");
    Json expected = {{"message", "Ciao"}};
    expected.update(c.expected);
    // Comparing the whole parsed body catches an extra member as well as a missing one, whatever
    // their order.
    EXPECT_EQ(Json::parse(seen.body), expected);
  }
}

// The final block has no separator, so its "cut" must not turn up, and the done event must be the
// last one.
TEST_F(AiStreamTest, RelaysTheStreamAsEvents) {
  const std::string stream =
      "data: {\"type\":\"token\",\"content\":\"Ci\xC3\xA8\"}\n\n"
      "data: {\"type\":\"token\",\"content\":\"ao\"}\n\n"
      "data: {\"type\":\"done\",\"creditsRemaining\":40,\"tokensUsed\":7}\n\n"
      "data: {\"type\":\"token\",\"content\":\"cut\"}";
  server.reply([stream](const auto&, httplib::Response& res) {
    // The provider is called again for each piece and its captures are const, so the count of
    // bytes sent lives behind a pointer.
    auto sent = std::make_shared<std::size_t>(0);
    res.set_chunked_content_provider("text/event-stream", [stream, sent](size_t, httplib::DataSink& sink) {
      if (*sent >= stream.size()) {
        sink.done();
        return true;
      }
      // The two bytes of "è" are at offsets 35 and 36: the write of bytes 33 to 35 ends with the
      // first, and the next write starts with the second.
      std::size_t n = std::min<std::size_t>(3, stream.size() - *sent);  // splits "è" across chunks
      sink.write(stream.data() + *sent, n);
      *sent += n;
      return true;
    });
  });
  Outcome o = commands::stream_kelvara_ai_message(hub, stream_input({}), base());
  ASSERT_TRUE(o.is_ok()) << o.error();
  // Pieces that come within one frame interval reach the page joined; the order is kept.
  ASSERT_GE(log->events.size(), 2u);
  std::string text;
  // Stops before the last event, which is checked below. Only the joined text is compared, as the
  // two tokens may arrive as one event or as two.
  for (std::size_t i = 0; i + 1 < log->events.size(); ++i) {
    EXPECT_EQ(log->events[i].first, "kelvara-ai-token");
    text += log->events[i].second.at("content").get<std::string>();
  }
  // The literal is split because a hex escape takes in every hex digit after it: "\xA8ao" would
  // read the "a" as part of the number.
  EXPECT_EQ(text,
            "Ci\xC3\xA8"
            "ao");
  EXPECT_EQ(log->events.back(), (std::pair<std::string, Json>{"kelvara-ai-done", done(40, 7)}));
}

// Goes through a refusal by status, a refusal whose body is cut short, the limit on the whole
// exchange, and a stream without separators. Each reply() replaces the one before.
TEST_F(AiStreamTest, FailuresOfTheExchange) {
  server.reply([](const auto&, httplib::Response& res) {
    res.status = 402;
    res.set_content("{\"error\":\"INSUFFICIENT_CREDITS\"}", "application/json");
  });
  Outcome credits = commands::stream_kelvara_ai_message(hub, stream_input({}), base());
  ASSERT_FALSE(credits.is_ok());
  EXPECT_EQ(credits.error(), "HTTP_402: {\"error\":\"INSUFFICIENT_CREDITS\"}");
  {
    // Promises 50 bytes and sends 5. The status still decides the error, and the partial body is
    // left out of it.
    testing::RawAnswerServer cut("HTTP/1.1 402 Payment Required\r\nContent-Length: 50\r\n\r\n{\"err");
    Outcome unread = commands::stream_kelvara_ai_message(hub, stream_input({}), cut.url("/api/v1/ai"));
    ASSERT_FALSE(unread.is_ok());
    EXPECT_EQ(unread.error(), "HTTP_402: ");
  }

  std::atomic<bool> stop{false};
  server.reply([&stop](const auto&, httplib::Response& res) {
    res.set_chunked_content_provider("text/event-stream", [&stop](size_t, httplib::DataSink& sink) {
      static const std::string block = "data: {\"type\":\"token\",\"content\":\"t\"}\n\n";
      // At 50 ms a block, several tokens get through before the limit of 400 ms ends the call.
      std::this_thread::sleep_for(50ms);
      return !stop && sink.write(block.data(), block.size());
    });
  });
  Outcome slow = commands::stream_kelvara_ai_message(hub, stream_input({}), base(), 400ms);
  // Set before the assertions, since a failing ASSERT leaves the test at once and the reply would
  // go on.
  stop = true;
  ASSERT_FALSE(slow.is_ok());
  EXPECT_EQ(slow.error(), "Request timed out after 400 ms");
  EXPECT_FALSE(log->events.empty());  // tokens relayed before the limit stand
  for (const auto& [name, payload] : log->events) EXPECT_EQ(name, "kelvara-ai-token");

  server.reply([](const auto&, httplib::Response& res) {
    res.set_chunked_content_provider("text/event-stream", [](size_t offset, httplib::DataSink& sink) {
      // Ends the reply past 2 MiB even if the client keeps reading. Sixteen pieces of 64 KiB make
      // exactly 1 MiB, so the client's limit is passed with the seventeenth.
      if (offset > (2u << 20)) return false;
      std::string junk(64 * 1024, 'x');
      return sink.write(junk.data(), junk.size());
    });
  });
  Outcome endless = commands::stream_kelvara_ai_message(hub, stream_input({}), base());
  ASSERT_FALSE(endless.is_ok());
  EXPECT_EQ(endless.error(), "AI answer stream sent over 1 MiB without a block separator");
}

TEST_F(AiStreamTest, AStreamThatFallsSilentEndsLongBeforeTheWholeLimit) {
  // Shared with the server's thread, which may still be looking at it after the test's body.
  auto stop = std::make_shared<std::atomic<bool>>(false);
  server.reply([stop](const auto&, httplib::Response& res) {
    res.set_chunked_content_provider("text/event-stream", [stop](size_t offset, httplib::DataSink& sink) {
      // Offset 0 marks the first call, which sends one whole block. The next call holds the
      // connection open without sending.
      if (offset == 0) {
        static const std::string block = "data: {\"type\":\"token\",\"content\":\"Ciao\"}\n\n";
        return sink.write(block.data(), block.size());
      }
      while (!*stop) std::this_thread::sleep_for(20ms);  // then nothing more
      return false;
    });
  });
  const auto started = std::chrono::steady_clock::now();
  // The whole exchange may take 60 s, but silence only 500 ms, so the second limit has to be the
  // one that ends it.
  Outcome silent = commands::stream_kelvara_ai_message(hub, stream_input({}), base(), 60s, 500ms);
  const auto took = std::chrono::steady_clock::now() - started;
  *stop = true;
  ASSERT_FALSE(silent.is_ok());
  EXPECT_EQ(silent.error(), "Request timed out: nothing sent or received for 500 ms");
  // Leaves a slow machine ample room over 500 ms while staying far below the 60 s of the other
  // limit.
  EXPECT_LT(took, 10s);
  EXPECT_EQ(log->events, (Emitted{{"kelvara-ai-token", token("Ciao")}}));
}

TEST(CallKelvaraAi, SendsAndReturnsEveryStatus) {
  RecordingServer server;
  struct Case {
    const char* method;
    const char* sent;
    int status;
  };
  // The method is matched without regard to case. GET and DELETE are kept, and the others here,
  // the empty one included, go out as POST. Statuses 402 and 500 are successful outcomes that
  // carry the status, unlike in the streaming command.
  const Case cases[] = {
      {"get", "GET", 200}, {"Delete", "DELETE", 204}, {"PUT", "POST", 402}, {"PATCH", "POST", 500}, {"", "POST", 200}};
  for (const auto& c : cases) {
    server.reply([&c](const auto&, httplib::Response& res) {
      res.status = c.status;
      // A 204 answer has no body, so the result must hold an empty string.
      if (c.status != 204) res.set_content("{\"n\":" + std::to_string(c.status) + "}", "application/json");
    });
    Json in = commands::read_record({{"method", c.method}, {"endpoint", "credits"}, {"accessToken", "tok"}},
                                    commands::kAiHttpInput);
    Outcome o = commands::call_kelvara_ai(in, server.url("/api/v1/ai"));
    ASSERT_TRUE(o.is_ok()) << o.error();
    EXPECT_EQ(o.value()["status"], c.status);
    EXPECT_EQ(o.value()["body"], c.status == 204 ? "" : "{\"n\":" + std::to_string(c.status) + "}");
    auto seen = server.last();
    EXPECT_EQ(seen.method, c.sent) << c.method;
    // The endpoint is appended to the base as it stands, with no slash put between them.
    EXPECT_EQ(seen.path, "/api/v1/aicredits");
    EXPECT_EQ(seen.header("Authorization"), "Bearer tok");
    EXPECT_EQ(seen.header("Content-Type"), "application/json");
    EXPECT_EQ(seen.body, "");
  }
  testing::RawAnswerServer cut("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 50\r\n\r\n{\"err");
  Json get = commands::read_record({{"method", "GET"}, {"endpoint", "/credits"}, {"accessToken", "tok"}},
                                   commands::kAiHttpInput);
  Outcome unread = commands::call_kelvara_ai(get, cut.url("/api/v1/ai"));
  // A body cut short is no error here: the status is returned with an empty body.
  ASSERT_TRUE(unread.is_ok()) << unread.error();
  EXPECT_EQ(unread.value(), (Json{{"status", 500}, {"body", ""}}));

  Json dotted =
      commands::read_record({{"method", "GET"}, {"endpoint", "/x"}, {"accessToken", "tok"}}, commands::kAiHttpInput);
  // Dots count in plain or percent-encoded form, in either letter case or mixed, and a backslash
  // parts segments like a slash. A query after the segment does not hide it.
  for (const char* endpoint : {"/../../../admin", "/..", "/.", "/a/./b", "/%2e%2e/admin", "/%2E%2e/x", "/.%2e/x",
                               "/a/%2e/b", "/a\\..\\b", "../x", "/x/..?q=1"}) {
    dotted["endpoint"] = endpoint;
    Outcome refused = commands::call_kelvara_ai(dotted, server.url("/api/v1/ai"));
    ASSERT_FALSE(refused.is_ok()) << endpoint;
    EXPECT_EQ(refused.error(), "The AI endpoint may not hold \".\" or \"..\" path segments");
  }
  const std::size_t seen_before = server.requests().size();
  // Three dots, or dots within a longer name, are ordinary segments, and text after "?" or "#" is
  // not part of the path.
  for (const char* endpoint : {"/credits/...", "/a..b", "/.well", "/x?path=../y", "/x#/../y", "/%2e%2e%2e"}) {
    dotted["endpoint"] = endpoint;
    EXPECT_TRUE(commands::call_kelvara_ai(dotted, server.url("/api/v1/ai")).is_ok()) << endpoint;
  }
  EXPECT_EQ(server.requests().size(), seen_before + 6);  // the refused ones sent nothing

  // With a lower-case method, the body text must still reach the server byte for byte.
  Json with_body = commands::read_record(
      {{"method", "post"}, {"endpoint", "/x"}, {"accessToken", "tok"}, {"body", "{\"q\":1}"}}, commands::kAiHttpInput);
  ASSERT_TRUE(commands::call_kelvara_ai(with_body, server.url("/api/v1/ai")).is_ok());
  EXPECT_EQ(server.last().body, "{\"q\":1}");
}

}  // namespace
}  // namespace kelvara

#include <gtest/gtest.h>

#include "platform/json_parse.h"
#include "support/harness_process.h"

namespace kelvara {
namespace {

using namespace std::chrono_literals;

TEST(HarnessRequests, EveryMalformedLineIsAnsweredAndServingGoesOn) {
  const std::string deep = std::string(47'000, '[') + "\"k\"" + std::string(47'000, ']');
  struct Case {
    std::string line;
    std::string error;
  };
  const Case cases[] = {
      {R"({"id":1,"cmd":"plugin:app|name","window":5})", "harness: malformed request line"},
      {R"({"id":2,"cmd":"plugin:app|name","window":null})", "harness: malformed request line"},
      {R"({"id":3,"cmd":"plugin:app|name","window":["main"]})", "harness: malformed request line"},
      {R"({"id":4,"cmd":7})", "harness: malformed request line"},
      {R"({"cmd":"plugin:app|name"})", "harness: malformed request line"},
      {R"([1,2])", "harness: malformed request line"},
      {R"({"id":5,)", "harness: malformed request line"},
      {R"({"id":6,"cmd":"keychain_get","args":{"key":)" + deep + "}}",
       "harness: request nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"},
  };
  testing::HarnessProcess harness;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    harness.send_line(cases[i].line);
    auto answer = harness.line_at(i, 10s);
    ASSERT_TRUE(answer) << "the harness ended without answering " << cases[i].line.substr(0, 60);
    EXPECT_EQ(*answer, (Json{{"id", nullptr}, {"err", cases[i].error}})) << cases[i].line.substr(0, 60);
  }
  // A well-formed request still gets its answer.
  EXPECT_EQ(harness.call("plugin:app|name", Json::object(), 10s), Json::parse(R"({"id":1,"ok":"Kelvara"})"));
}

}  // namespace
}  // namespace kelvara

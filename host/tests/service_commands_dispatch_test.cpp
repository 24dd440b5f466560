// The service commands reached through the real dispatch: their blank checks answer before
// any network activity (the test build points every service at loopback).
#include <gtest/gtest.h>

#include <future>

#include "app/host_core.h"

namespace kelvara {
namespace {

// Turns the callback answer into a return value: the responder fulfils a promise, which the shared
// pointer keeps alive for as long as the lambda exists. The responder must answer just once, since
// a second set_value would throw.
Outcome dispatch(HostCore& core, const std::string& name, const Json& args) {
  auto answer = std::make_shared<std::promise<Outcome>>();
  auto future = answer->get_future();
  core.dispatcher.dispatch(
      Call{name, args, "main", Responder([answer](Outcome o) { answer->set_value(std::move(o)); })});
  EXPECT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready) << name;
  return future.get();
}

TEST(ServiceCommandsDispatch, BlankArgumentsFailBeforeAnyRequest) {
  std::string error;
  AppPaths paths;
  paths.config_dir = ::testing::TempDir() + "/service-dispatch-config";
  paths.data_dir = ::testing::TempDir() + "/service-dispatch-data";
  auto core = build_host_core(paths, error);
  ASSERT_TRUE(core) << error;
  struct Case {
    const char* command;
    Json args;
    const char* error;
  };
  // Four of the five fields are filled in and the consumer key is a single space, so a value of
  // blanks alone has to count as missing.
  const Json blank_day = {{"consumerKey", " "},
                          {"consumerSecret", "cs"},
                          {"oauthToken", "t"},
                          {"oauthTokenSecret", "ts"},
                          {"date", "2024-01-01"}};
  // Each row blanks one field, either as an empty string or as spaces and tabs, and fills in the
  // others it sends, which ties the expected error to that field.
  const Case cases[] = {
      {"fetch_hevy_workouts", {{"apiKey", " \t "}}, "Missing Hevy API key"},
      {"start_fatsecret_oauth",
       {{"consumerKey", "ck"}, {"consumerSecret", ""}},
       "Inserisci prima consumer key e consumer secret di FatSecret."},
      {"finish_fatsecret_oauth",
       {{"consumerKey", "ck"},
        {"consumerSecret", "cs"},
        {"requestToken", "rt"},
        {"requestTokenSecret", "rts"},
        {"verifier", " "}},
       "Inserisci il verifier code mostrato da FatSecret."},
      {"fetch_fatsecret_food_entries_for_date", blank_day, "FatSecret non è collegato correttamente."},
      {"start_google_oauth", {{"input", {{"clientId", "  "}}}}, "GOOGLE_CLIENT_NOT_CONFIGURED"},
  };
  for (const auto& c : cases) {
    Outcome o = dispatch(*core, c.command, c.args);
    // Ends the test here on success, because the next line reads the error of the outcome.
    ASSERT_FALSE(o.is_ok()) << c.command;
    EXPECT_EQ(o.error(), c.error);
  }
}

}  // namespace
}  // namespace kelvara

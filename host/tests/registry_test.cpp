/*
 * Exercises the dispatcher of a host core built by build_host_core: name lookup, the exact texts
 * of argument errors, optional arguments, the grant and the delivery of answers. A command may
 * answer from another thread, so the fixture collects tagged outcomes in Answers under a mutex and
 * waits for the number it needs. Its call() turns this into a plain blocking call for one command,
 * while the ordering test shares one Answers between two dispatches. Record reading is also tested
 * directly, without a dispatcher.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/host_core.h"
#include "commands/args.h"
#include "commands/command_records.h"
#include "fakes/loopback_server.h"

namespace kelvara {
namespace {

// Collects answers delivered from any thread.
struct Answers {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::pair<int, Outcome>> got;

  // The responder keeps a pointer to this object, so the object must outlive every call that may
  // still answer. The tag tells which call an outcome belongs to.
  Responder responder(int tag) {
    return Responder([this, tag](Outcome o) {
      // The lock is held through notify_all on purpose. A waiter cannot return before it is
      // released, so the local Answers in call() is not destroyed while the condition variable is
      // still being notified.
      std::lock_guard lock(mutex);
      got.emplace_back(tag, std::move(o));
      changed.notify_all();
    });
  }
  void wait_for(std::size_t n) {
    std::unique_lock lock(mutex);
    // A failed ASSERT leaves only this function and the caller carries on, so callers must cope
    // with fewer than n answers.
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return got.size() >= n; }));
  }
};

struct RegistryTest : ::testing::Test {
  std::unique_ptr<HostCore> core;
  Answers answers;
  void SetUp() override {
    std::string error;
    AppPaths paths;
    // The leading :: selects GoogleTest's own namespace, since plain testing means
    // kelvara::testing here. These folders are shared by all tests of the fixture and are not
    // cleared, so whatever one test stores there the next one can see.
    paths.config_dir = ::testing::TempDir() + "/registry-config";
    paths.data_dir = ::testing::TempDir() + "/registry-data";
    core = build_host_core(paths, error);
    ASSERT_TRUE(core) << error;
  }
  Outcome call(const std::string& name, const Json& args, const std::string& window = "main") {
    Answers local;
    core->dispatcher.dispatch(Call{name, args, window, local.responder(0)});
    local.wait_for(1);
    // at() throws if the wait ran out with no answer, where operator[] would read past the end.
    return local.got.at(0).second;
  }
};

TEST_F(RegistryTest, NamesMatchByteForByte) {
  // The argument is valid for keychain_get, so the name is the only thing that can fail. The
  // message repeats it untouched, with the added space or newline.
  for (const char* name : {"Keychain_get", "keychain_get ", "keychain", "KEYCHAIN_GET", "keychain_get\n"}) {
    Outcome o = call(name, {{"key", "k"}});
    ASSERT_FALSE(o.is_ok());
    EXPECT_EQ(o.error(), std::string("Command ") + name + " not found");
  }
}

TEST_F(RegistryTest, ArgumentErrorsNameKeyCommandAndReason) {
  struct Case {
    const char* command;
    Json args;
    const char* expected;
  };
  // A payload that is an array has no keys, so it fails like an empty object. Records inside a
  // payload may be arrays, but then need every position: three elements fail against 7 although
  // the three given are real values, and eight fail with a different text. In the object form only
  // a required field such as `apiBaseUrl` is reported as missing.
  const Case cases[] = {
      {"keychain_get", Json::object(),
       "invalid args `key` for command `keychain_get`: command keychain_get missing required key key"},
      {"keychain_get", Json::array({"k"}),
       "invalid args `key` for command `keychain_get`: command keychain_get missing required key key"},
      {"keychain_set",
       {{"key", "k"}},
       "invalid args `value` for command `keychain_set`: command keychain_set missing required key value"},
      {"fetch_hevy_workouts",
       {{"apiKey", 5}},
       "invalid args `apiKey` for command `fetch_hevy_workouts`: invalid type: integer `5`, expected a string"},
      {"post_sync_request",
       {{"input", {{"endpoint", "/x"}, {"method", "GET"}}}},
       "invalid args `input` for command `post_sync_request`: missing field `apiBaseUrl`"},
      {"post_sync_request",
       {{"input", Json::array({"/x", "https://h", "GET"})}},
       "invalid args `input` for command `post_sync_request`: invalid length 3, expected struct SyncRequestInput "
       "with 7 elements"},
      {"post_sync_request",
       {{"input", Json::array({"/x", "https://h", "GET", nullptr, nullptr, nullptr, nullptr, 1})}},
       "invalid args `input` for command `post_sync_request`: invalid length 8, expected fewer elements in array"},
      {"execute_wallet_batch",
       {{"db", "sqlite:x.db"}, {"statements", Json::array({"select 1"})}},
       "invalid args `statements` for command `execute_wallet_batch`: invalid type: string \"select 1\", expected "
       "struct WalletStatement"},
      {"execute_wallet_batch",
       {{"db", "sqlite:x.db"}, {"statements", Json::array({Json::array({"q"})})}},
       "invalid args `statements` for command `execute_wallet_batch`: invalid length 1, expected struct "
       "WalletStatement with 2 elements"},
      {"derive_sync_key",
       {{"password", true}, {"accountId", "a"}},
       "invalid args `password` for command `derive_sync_key`: invalid type: boolean `true`, expected a string"},
  };
  for (const auto& c : cases) {
    Outcome o = call(c.command, c.args);
    ASSERT_FALSE(o.is_ok()) << c.command;
    EXPECT_EQ(o.error(), c.expected);
  }
}

TEST_F(RegistryTest, RestartIgnoresItsPayload) {
  int restarts = 0;
  // Takes the place of the real restart, so the test process keeps running. The text it returns is
  // treated as a failure and must reach the caller unchanged.
  core->app.restart = [&] {
    ++restarts;
    return std::optional<std::string>("the new process could not start");
  };
  const Json payloads[] = {Json::object(), {{"app", 1}, {"extra", "x"}}, Json::array({1, 2}), "text", nullptr};
  for (const auto& payload : payloads) {
    Outcome o = call("restart_app", payload);
    ASSERT_FALSE(o.is_ok()) << payload;
    EXPECT_EQ(o.error(), "the new process could not start");
  }
  // One restart for each of the five payloads, which shows that none was turned down before the
  // hook was reached.
  EXPECT_EQ(restarts, 5);
}

TEST_F(RegistryTest, AnOptionalArgumentMayBeLeftOut) {
  // load_file_scans answers its plain array without `known`, and the stamped form with it.
  Outcome plain = call("load_file_scans", Json::object());
  ASSERT_TRUE(plain.is_ok()) << plain.error();
  EXPECT_TRUE(plain.value().is_array());
  // An explicit null counts the same as leaving the argument out.
  Outcome nulled = call("load_file_scans", {{"known", nullptr}});
  ASSERT_TRUE(nulled.is_ok()) << nulled.error();
  EXPECT_TRUE(nulled.value().is_array());
  Outcome stamped = call("load_file_scans", {{"known", Json::object()}});
  ASSERT_TRUE(stamped.is_ok()) << stamped.error();
  // An empty object does count as given, and so switches to the stamped form even though it names
  // no scan.
  EXPECT_EQ(stamped.value(), (Json{{"stamps", Json::object()}, {"results", Json::array()}}));
}

TEST(CommandRecords, ObjectAndArrayFormsReadAlike) {
  Json object = {{"endpoint", "/sync/pull"},
                 {"apiBaseUrl", "https://h/api/v1"},
                 {"method", "POST"},
                 {"body", "{}"},
                 {"queryParams", Json::array({Json::array({"a", "1"})})},
                 {"extra", 42}};
  // Fields go by position here, so those without a value need a null to hold their place:
  // queryParams comes sixth, after a null for the fifth.
  Json array = Json::array(
      {"/sync/pull", "https://h/api/v1", "POST", "{}", nullptr, Json::array({Json::array({"a", "1"})}), nullptr});
  Json a = commands::read_record(object, commands::kSyncRequestInput);
  Json b = commands::read_record(array, commands::kSyncRequestInput);
  // Equality also shows that optional fields absent from the object form are filled in as null,
  // since the array form carries them explicitly.
  EXPECT_EQ(a, b);
  EXPECT_FALSE(a.contains("extra"));
  EXPECT_TRUE(a["accessToken"].is_null());
  // Each header must be a pair, so a single element is refused. At this level the error is an
  // exception and not an Outcome.
  EXPECT_THROW(commands::read_record({{"endpoint", "/x"},
                                      {"apiBaseUrl", "h"},
                                      {"method", "GET"},
                                      {"headers", Json::array({Json::array({"only-name"})})}},
                                     commands::kSyncRequestInput),
               std::invalid_argument);
}

TEST_F(RegistryTest, FacilityCommandsNeedTheGrant) {
  Outcome refused = call("plugin:dialog|save", Json::object());
  ASSERT_FALSE(refused.is_ok());
  EXPECT_NE(refused.error().find("not allowed"), std::string::npos);
  // Another window gets nothing, even a granted command.
  EXPECT_FALSE(call("plugin:event|emit", {{"event", "x"}}, "second").is_ok());
  EXPECT_TRUE(call("plugin:event|emit", {{"event", "x"}}).is_ok());
  Outcome tray = call("plugin:tray|new", Json::object());
  // This command passes the grant and is then turned down by the facility, which is why the text
  // differs from a refusal.
  ASSERT_FALSE(tray.is_ok());
  EXPECT_EQ(tray.error(), "plugin:tray|new is not supported on this platform");
}

TEST_F(RegistryTest, AsyncAnswersArriveInCompletionOrder) {
  // Two async calls run side by side: the one dispatched first waits on the server until
  // the second has answered, so the answers come in the order the calls finish. Keys no
  // argument uses are ignored.
  std::mutex gate_mutex;
  // The gate is declared before the server, so it is destroyed after it and the handler's
  // references stay valid for as long as the server exists.
  std::condition_variable gate_changed;
  bool released = false;
  testing::LoopbackServer server;
  server.server().Post("/slow", [&](const httplib::Request&, httplib::Response& res) {
    std::unique_lock lock(gate_mutex);
    // The time limit keeps a failed test from leaving the handler blocked for good. The predicate
    // covers a release that comes before the wait starts.
    gate_changed.wait_for(lock, std::chrono::seconds(10), [&] { return released; });
    res.set_content(R"({"which":"slow"})", "application/json");
  });
  server.server().Post("/fast", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"which":"fast"})", "application/json");
  });
  server.start();
  auto request = [&](const char* endpoint) {
    return Json{{"input", {{"endpoint", endpoint}, {"apiBaseUrl", server.origin()}, {"method", "POST"}}},
                {"unusedKey", 1}};
  };
  core->dispatcher.dispatch(Call{"post_sync_request", request("/slow"), "main", answers.responder(1)});
  core->dispatcher.dispatch(Call{"post_sync_request", request("/fast"), "main", answers.responder(2)});
  // Only the fast call can answer at this point, as the slow one is held by the gate. If calls ran
  // one after another, the fast one would be stuck behind it and this wait would run out.
  answers.wait_for(1);
  {
    // Set under the mutex so that the handler cannot check the flag, miss the change and then
    // sleep through the notification.
    std::lock_guard lock(gate_mutex);
    released = true;
  }
  gate_changed.notify_all();
  answers.wait_for(2);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // a stray second answer would show here
  // Held for the remaining checks because a responder could still add to the list from another
  // thread.
  std::lock_guard lock(answers.mutex);
  ASSERT_EQ(answers.got.size(), 2u);
  // Tag 2 was dispatched second but comes first. The body is compared as well, so an answer
  // delivered to the wrong responder would fail.
  const std::pair<int, const char*> expected[] = {{2, "fast"}, {1, "slow"}};
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& [tag, outcome] = answers.got[i];
    EXPECT_EQ(tag, expected[i].first);
    ASSERT_TRUE(outcome.is_ok()) << outcome.error();
    EXPECT_EQ(outcome.value().at("status"), 200);
    EXPECT_NE(outcome.value().at("body").get<std::string>().find(expected[i].second), std::string::npos);
  }
}

}  // namespace
}  // namespace kelvara

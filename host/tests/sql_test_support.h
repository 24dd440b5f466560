/*
 * Lets tests call a host core the way the page does and wait for answers that may come from
 * another thread. CoreFixture makes a folder per test, and start() builds the core in it; only
 * then may calls be sent. A call goes to the dispatcher with a responder taken from a
 * PendingAnswer, and the helpers wait on that same object and turn the outcome into a value or an
 * error text.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "app/host_core.h"

namespace kelvara::testing {

// An answer that arrives from any thread.
class PendingAnswer {
 public:
  // The state is shared with each responder, so an answer arriving after the PendingAnswer is gone
  // still has somewhere to go.
  PendingAnswer() : state_(std::make_shared<State>()) {}
  Responder responder() const {
    auto state = state_;
    return Responder([state](Outcome o) {
      std::lock_guard lock(state->mutex);
      state->outcome.emplace(std::move(o));
      state->changed.notify_all();
    });
  }
  // Waits up to `timeout`; nothing when no answer came.
  std::optional<Outcome> wait(std::chrono::milliseconds timeout = std::chrono::seconds(20)) const {
    std::unique_lock lock(state_->mutex);
    // The predicate covers an answer that came before the wait began. The outcome is copied out,
    // so waiting again gives it again.
    state_->changed.wait_for(lock, timeout, [&] { return state_->outcome.has_value(); });
    return state_->outcome;
  }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Outcome> outcome;
  };
  std::shared_ptr<State> state_;
};

// A folder of its own per test, removed afterwards.
inline std::filesystem::path fresh_folder(const std::string& tag) {
  // There is only a current test while one is running, so this must be called from a test or its
  // fixture.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  auto dir = std::filesystem::temp_directory_path() /
             ("kelvara-" + tag + "-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
  // Clears what an earlier process with the same id may have left behind.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// A host core over a temporary configuration folder, called like the page calls it.
class CoreFixture : public ::testing::Test {
 protected:
  std::filesystem::path root;
  std::filesystem::path config;
  std::unique_ptr<HostCore> core;

  void SetUp() override {
    root = fresh_folder("sql");
    // Only the path is set; the folder itself is not created here.
    config = root / "config";
  }
  void TearDown() override {
    // The core goes first, so it is not running over a folder that is being deleted.
    core.reset();
    std::filesystem::remove_all(root);
  }
  // Builds the core; the error text when it failed.
  std::string start(const std::vector<std::string>& preload = kDefaultSqlPreload) {
    AppPaths paths;
    paths.config_dir = config;
    paths.data_dir = root / "data";
    std::string error;
    // A core already held is destroyed only after the new one is built. Tests that need the old
    // one gone first call core.reset() before this.
    core = build_host_core(paths, error, preload);
    return core ? "" : error;
  }
  PendingAnswer send(const std::string& name, const Json& args, const std::string& window = "main") {
    PendingAnswer pending;
    // Needs a core, so start() must have succeeded before.
    core->dispatcher.dispatch(Call{name, args, window, pending.responder()});
    return pending;
  }
  Outcome call(const std::string& name, const Json& args) {
    auto answer = send(name, args).wait();
    if (!answer) ADD_FAILURE() << name << " did not answer";
    return answer.value_or(Outcome::error("no answer"));
  }
  // The value of a call that must succeed.
  Json ok(const std::string& name, const Json& args) {
    Outcome o = call(name, args);
    // EXPECT, because ASSERT cannot be used in a function that returns a value. A failed call
    // gives a null Json, and the test goes on.
    EXPECT_TRUE(o.is_ok()) << name << " " << args.dump() << ": " << (o.is_ok() ? "" : o.error());
    return o.is_ok() ? o.value() : Json();
  }
  std::string err(const std::string& name, const Json& args) {
    Outcome o = call(name, args);
    EXPECT_FALSE(o.is_ok()) << name << " " << args.dump() << " answered " << (o.is_ok() ? o.value().dump() : "");
    // An unexpected success gives an empty text, besides the recorded failure.
    return o.is_ok() ? "" : o.error();
  }

  Json load(const std::string& db) { return ok("plugin:sql|load", {{"db", db}}); }
  Json exec(const std::string& db, const std::string& query, Json values = Json::array()) {
    return ok("plugin:sql|execute", {{"db", db}, {"query", query}, {"values", std::move(values)}});
  }
  Json rows(const std::string& db, const std::string& query, Json values = Json::array()) {
    return ok("plugin:sql|select", {{"db", db}, {"query", query}, {"values", std::move(values)}});
  }
};

}  // namespace kelvara::testing

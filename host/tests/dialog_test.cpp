/*
 * Tests the folder dialog command against a chooser that the test itself controls. A request goes
 * through the dispatcher to HeldChooser, which stores the completion callback; calling that
 * callback later produces the answer. Badly formed requests have to be refused before they reach
 * the chooser, and a separate harness process covers the case with no window.
 */
#include <gtest/gtest.h>

#include "support/core_call.h"
#include "support/harness_process.h"

namespace kelvara {
namespace {

using kelvara::testing::TestCore;

// Holds the request until the test closes the chooser, as the window's chooser would.
struct HeldChooser : FolderChooser {
  // `requests` and `open` grow together, so the same index in both belongs to one call.
  std::vector<FolderRequest> requests;
  std::vector<Done> open;
  void choose_folder(const FolderRequest& request, Done done) override {
    requests.push_back(request);
    open.push_back(std::move(done));
  }
};

struct DialogTest : ::testing::Test {
  TestCore core;
  std::shared_ptr<HeldChooser> chooser = std::make_shared<HeldChooser>();
  std::vector<Outcome> answers;
  // The fixture keeps its own pointer to the chooser, so the test can close it after the command
  // has been dispatched.
  void SetUp() override { core.core->app.folder_chooser = chooser; }
  void open(const Json& args) {
    core.core->dispatcher.dispatch(
        Call{"plugin:dialog|open", args, "main", Responder([this](Outcome o) { answers.push_back(std::move(o)); })});
  }
};

TEST_F(DialogTest, AnswersWhenTheChooserCloses) {
  open({{"options", {{"directory", true}, {"multiple", false}, {"defaultPath", "/srv/backup"}}}});
  open({{"options", {{"directory", true}, {"title", "Cartella"}}}});
  ASSERT_EQ(chooser->open.size(), 2u);
  EXPECT_TRUE(answers.empty()) << "the call stays pending while the chooser is open";
  EXPECT_EQ(chooser->requests[0].default_path, "/srv/backup");
  EXPECT_EQ(chooser->requests[1].title, "Cartella");
  EXPECT_EQ(chooser->requests[1].default_path, std::nullopt);

  // The second request is closed first. Answers follow the order of closing, so answers[0] is the
  // cancelled one, a null value and not an error, and answers[1] belongs to the first request.
  chooser->open[1](std::nullopt);  // cancelled
  chooser->open[0]("/srv/backup/2026");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].value(), nullptr);
  EXPECT_EQ(answers[1].value(), "/srv/backup/2026");
}

TEST_F(DialogTest, RefusesWhatIsNotASingleFolderChoice) {
  const char* only_folder =
      "only a single-folder chooser is available: set `directory` to true and `multiple` to false";
  struct Case {
    Json args;
    const char* error;
  };
  // Missing options and a `directory` that is not a boolean get the same text as a plain file
  // request.
  const Case cases[] = {
      {Json::object(), only_folder},
      {{{"options", {{"directory", false}}}}, only_folder},
      {{{"options", {{"directory", true}, {"multiple", true}}}}, only_folder},
      {{{"options", {{"directory", "yes"}}}}, only_folder},
      {{{"options", "folder"}}, "invalid `options`: expected an object"},
      {{{"options", {{"directory", true}, {"defaultPath", 7}}}},
       "invalid `options`: `title` and `defaultPath` must be texts"},
  };
  for (const auto& c : cases) {
    Outcome o = core.call("plugin:dialog|open", c.args);
    ASSERT_FALSE(o.is_ok()) << c.args.dump();
    EXPECT_EQ(o.error(), c.error);
  }
  // Refused calls must not have opened a chooser on the way.
  EXPECT_TRUE(chooser->requests.empty());
  EXPECT_FALSE(core.call("plugin:dialog|save", Json::object()).is_ok());
}

TEST(DialogHarnessTest, WithoutAWindowTheChooserIsUnavailable) {
  testing::HarnessProcess harness;
  Json answer = harness.call("plugin:dialog|open", {{"options", {{"directory", true}, {"multiple", false}}}});
  EXPECT_EQ(answer.value("err", ""), "no window is available to show a folder chooser") << answer.dump();
}

}  // namespace
}  // namespace kelvara

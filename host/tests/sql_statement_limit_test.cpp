/*
 * Checks the limits the SQL bridge puts on statements: how long one may run, how large an answer
 * may grow, and what happens to a running statement when the page is reloaded. Each test sends a
 * statement that cannot finish by itself, checks the exact error, and then uses the same database
 * again to show that it still answers and holds no half-done writes. Answers come back through
 * PendingAnswer, so a test can send further calls while one is still running.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "facilities/sql/bridge.h"
#include "sql_test_support.h"

namespace kelvara {
namespace {

using namespace std::chrono_literals;

// Each bridge here is given a folder of its own, so the same database name can be used in all the
// tests.
constexpr const char* kDb = "sqlite:limits.db";
// A statement that never ends on its own: counting without a limit.
constexpr const char* kRunaway =
    "with recursive n(x) as (select 1 union all select x + 1 from n) select count(*) from n";
// Unlike kRunaway, which never gets to its first row, this one yields rows without end. Together
// they cover a statement stuck inside one step and one that keeps delivering.
constexpr const char* kRunawayRows = "with recursive n(x) as (select 1 union all select x + 1 from n) select x from n";

// A bridge whose statements may run 300 ms, called like the page calls it.
struct StatementLimitTest : ::testing::Test {
  // Declared before the bridge, which is constructed from it; members are initialised in the order
  // of their declaration.
  std::filesystem::path folder = testing::fresh_folder("limits");
  sql::Bridge bridge{folder, sql::Bridge::Options{.statement_deadline = 300ms}};

  void SetUp() override { ASSERT_TRUE(bridge.load(kDb).is_ok()); }
  void TearDown() override {
    // The bridge is closed before its folder is deleted, so no database is still open in it.
    bridge.close(std::nullopt);
    std::filesystem::remove_all(folder);
  }

  // Returns without waiting, so a test can queue another statement behind this one. The returned
  // copy shares its state with the responder and so still receives the answer.
  testing::PendingAnswer select(const std::string& query) {
    testing::PendingAnswer answer;
    bridge.select(kDb, query, Json::array(), answer.responder());
    return answer;
  }
  testing::PendingAnswer execute(const std::string& query) {
    testing::PendingAnswer answer;
    bridge.execute(kDb, query, Json::array(), answer.responder());
    return answer;
  }
  // The outcome of a call that must answer within `within`.
  static Outcome answered(const testing::PendingAnswer& pending, std::chrono::milliseconds within = 5s) {
    // A missing answer is recorded as a failure and turned into an error Outcome, so callers can
    // go on checking without testing for an empty optional.
    auto outcome = pending.wait(within);
    if (!outcome) ADD_FAILURE() << "no answer within " << within.count() << " ms";
    return outcome.value_or(Outcome::error("no answer"));
  }
  void expect_one(const testing::PendingAnswer& pending) {
    Outcome o = answered(pending, 2s);
    ASSERT_TRUE(o.is_ok()) << o.error();
    EXPECT_EQ(o.value(), Json::parse(R"([{"one":1}])"));
  }
};

TEST_F(StatementLimitTest, ARunawayStatementStopsAtItsDeadlineAndTheDatabaseAnswersAtOnce) {
  for (const char* query : {kRunaway, kRunawayRows}) {
    // Taken before the call is sent, so the measured time cannot be shorter than the statement's
    // own run and the lower bound of 300 ms holds. The upper bound of 4 s leaves room for slow
    // machines.
    const auto started = std::chrono::steady_clock::now();
    auto runaway = select(query);
    auto next = select("select 1 as one");  // queued behind it
    Outcome stopped = answered(runaway);
    const auto took = std::chrono::steady_clock::now() - started;
    ASSERT_FALSE(stopped.is_ok()) << query;
    EXPECT_EQ(stopped.error(),
              "error returned from database: (code: 9) interrupted: the statement ran for more than 300 ms and was "
              "stopped");
    EXPECT_GE(took, 300ms);
    EXPECT_LT(took, 4s);
    // The queued statement has to answer within 2 s, which shows that the stop hit only the
    // statement ahead of it.
    expect_one(next);
  }
  // The same statement through execute, and inside a transaction the page began.
  Outcome o = answered(execute("create table t (x)"));
  ASSERT_TRUE(o.is_ok()) << o.error();
  ASSERT_TRUE(answered(execute("BEGIN")).is_ok());
  ASSERT_TRUE(answered(execute("insert into t values (1)")).is_ok());
  // When an INSERT is interrupted inside an explicit transaction, SQLite rolls the whole
  // transaction back. The ROLLBACK further down may therefore find nothing to undo, and its
  // outcome is not checked.
  Outcome stopped = answered(execute(std::string("insert into t ") + kRunawayRows));
  ASSERT_FALSE(stopped.is_ok());
  EXPECT_NE(stopped.error().find("(code: 9) interrupted"), std::string::npos) << stopped.error();
  // The interrupted write took the page's transaction with it; nothing half-written stays.
  answered(execute("ROLLBACK"));
  // Zero rows means that the row inserted before the runaway, by a statement that had succeeded,
  // is gone as well.
  Outcome count = answered(select("select count(*) as n from t"));
  ASSERT_TRUE(count.is_ok()) << count.error();
  EXPECT_EQ(count.value(), Json::parse(R"([{"n":0}])"));
}

TEST(StatementAnswerLimit, AnAnswerTooLargeFailsInsteadOfFillingTheMemory) {
  auto folder = testing::fresh_folder("answer-limit");
  // 1 << 20 is 1048576 bytes, the 1 MiB of the error text.
  sql::Bridge bridge{folder, sql::Bridge::Options{.answer_bytes = 1 << 20}};
  ASSERT_TRUE(bridge.load(kDb).is_ok());
  auto select = [&](const std::string& query) {
    testing::PendingAnswer answer;
    bridge.select(kDb, query, Json::array(), answer.responder());
    auto o = answer.wait();
    return o.value_or(Outcome::error("no answer"));
  };
  // Each row carries 4096 characters of padding, so 256 rows already make 1048576 bytes. The inner
  // select has no end, so the limit has to act while rows are being collected, not after the last
  // one.
  Outcome o = select(std::string("select x, printf('%.*c', 4096, 'x') as pad from (") + kRunawayRows + ")");
  ASSERT_FALSE(o.is_ok());
  EXPECT_EQ(o.error(), "the result is too large: more than 1 MiB; select fewer rows or columns");
  EXPECT_EQ(select("select 1 as one").value(), Json::parse(R"([{"one":1}])"));
  // 500000 characters are under the limit of 1048576, so a single large value is still answered.
  Outcome fits = select("select printf('%.*c', 500000, 'x') as pad");
  ASSERT_TRUE(fits.is_ok()) << fits.error();
  // A batch's answer is bounded as a whole: two selects that each fit do not together.
  const Json half = {{"query", "select printf('%.*c', 600000, 'x') as pad"}, {"values", Json::array()}};
  testing::PendingAnswer batch;
  bridge.batch(kDb, Json::array({half, half}), batch.responder());
  Outcome both = batch.wait().value_or(Outcome::error("no answer"));
  ASSERT_FALSE(both.is_ok());
  EXPECT_EQ(both.error(), "the result is too large: more than 1 MiB; select fewer rows or columns");
  bridge.close(std::nullopt);
  std::filesystem::remove_all(folder);
}

TEST_F(StatementLimitTest, ABatchAppliesTheDeadlineToEachStatement) {
  ASSERT_TRUE(answered(execute("create table w (id TEXT)")).is_ok());
  auto statement = [](const std::string& query) { return Json{{"query", query}, {"values", Json::array()}}; };
  // The first insert would succeed by itself. Its row is the one that would be left over if a
  // stopped batch were not undone as a whole.
  const Json runaway = Json::array({statement("insert into w values ('before')"),
                                    statement(std::string("insert into w select x from (") + kRunawayRows + ")")});
  // run_batch hands its Outcome straight back, so there is no pending answer to wait for here.
  Outcome o = bridge.run_batch(kDb, runaway);
  ASSERT_FALSE(o.is_ok());
  EXPECT_NE(o.error().find("ran for more than 300 ms"), std::string::npos) << o.error();
  // group_concat over no rows gives null, so null means that 'before' was undone too.
  Outcome rows = answered(select("select group_concat(id) as ids from w"));
  EXPECT_EQ(rows.value(), Json::parse(R"([{"ids":null}])"));  // the stopped batch left nothing

  // The page's batch call, on its own and inside a transaction the page began.
  auto page_batch = [&](const Json& statements) {
    testing::PendingAnswer answer;
    bridge.batch(kDb, statements, answer.responder());
    return answered(answer);
  };
  // The table is empty at the start of both rounds, so a count of 0 after each shows that the
  // batch was undone with and without a transaction around it.
  for (bool in_transaction : {false, true}) {
    SCOPED_TRACE(in_transaction ? "inside the page's transaction" : "on its own");
    if (in_transaction) ASSERT_TRUE(answered(execute("BEGIN")).is_ok());
    Outcome stopped = page_batch(runaway);
    ASSERT_FALSE(stopped.is_ok());
    EXPECT_EQ(stopped.error(),
              "error returned from database: (code: 9) interrupted: the statement ran for more than 300 ms and was "
              "stopped");
    // The outcome is ignored, as the interrupted write may already have ended the transaction.
    if (in_transaction) answered(execute("ROLLBACK"));
    EXPECT_EQ(answered(select("select count(*) as n from w")).value(), Json::parse(R"([{"n":0}])"));
  }
}

TEST_F(StatementLimitTest, ANewPageStopsTheOldPagesStatementAndFindsTheDatabaseUsable) {
  // With a deadline of 60 s, a stop within 2 s can only come from the reload. The error text,
  // which names the reload, confirms it.
  sql::Bridge patient{folder / "patient", sql::Bridge::Options{.statement_deadline = 60s}};
  ASSERT_TRUE(patient.load(kDb).is_ok());
  auto run = [&](const std::string& query) {
    testing::PendingAnswer answer;
    patient.select(kDb, query, Json::array(), answer.responder());
    return answer;
  };
  // The old page left a transaction open and a statement that would run for a minute.
  for (const char* query : {"create table a (x)", "BEGIN", "insert into a values ('left open')"}) {
    testing::PendingAnswer a;
    patient.execute(kDb, query, Json::array(), a.responder());
    ASSERT_TRUE(answered(a).is_ok());
  }
  auto runaway = run(kRunaway);
  std::this_thread::sleep_for(100ms);  // it is running
  const auto reloaded = std::chrono::steady_clock::now();
  // Sent while the runaway is still busy. It has to end that statement and also undo the
  // transaction the old page left open, or the new page would inherit both.
  patient.start_page();
  auto first = run("select 1 as one");
  Outcome stopped = answered(runaway, 2s);
  ASSERT_FALSE(stopped.is_ok());
  EXPECT_EQ(stopped.error(),
            "error returned from database: (code: 9) interrupted: the page that sent the statement was reloaded; the "
            "statement was stopped");
  expect_one(first);
  EXPECT_LT(std::chrono::steady_clock::now() - reloaded, 2s);
  // Table a was created before BEGIN and so remains, while the row inserted after it is gone.
  Outcome left = answered(run("select count(*) as n from a"));
  EXPECT_EQ(left.value(), Json::parse(R"([{"n":0}])"));
  // The new page's own statements run under the full deadline again.
  Outcome counted =
      answered(run("with recursive n(x) as (select 1 union all select x + 1 from n where x < 200000) "
                   "select count(*) as n from n"));
  // The recursion adds x + 1 while x is below 200000, so it ends at 200000 rows. A stop that still
  // applied after the reload would interrupt this longer count.
  ASSERT_TRUE(counted.is_ok()) << counted.error();
  EXPECT_EQ(counted.value(), Json::parse(R"([{"n":200000}])"));
  // Closed here because the fixture's TearDown closes only its own bridge and then deletes the
  // folder this one lies in.
  patient.close(std::nullopt);
}

TEST(StatementLimitText, SaysHowLongTheStatementRan) {
  // Whole seconds are written in s; 1500 ms is not a whole number of seconds and stays in ms.
  EXPECT_EQ(sql::overtime_text(60s), "the statement ran for more than 60 s and was stopped");
  EXPECT_EQ(sql::overtime_text(1500ms), "the statement ran for more than 1500 ms and was stopped");
}

}  // namespace
}  // namespace kelvara

/*
 * Exercises the wallet batch command, which runs a list of SQL statements as one transaction on a
 * database the page has already loaded. Most tests go through the fixture's command calls, sending
 * statements and then reading the table back to see what was kept. The later tests hold a
 * transaction open from the page or from a second connection, and check that the batch waits, in
 * what order it runs, and what closing does meanwhile. The last one drives the bridge directly so
 * that it can use a short wait limit.
 */
#include <sqlite3.h>

#include <atomic>
#include <thread>

#include "facilities/sql/bridge.h"
#include "sql_test_support.h"

namespace kelvara {
namespace {

using namespace std::chrono_literals;

constexpr const char* kDb = "sqlite:wallet.db";

// Builds the object form of a statement. The values key is written even when there is nothing to
// bind, because the command rejects a statement without it.
Json statement(const std::string& query, Json values = Json::array()) {
  return {{"query", query}, {"values", std::move(values)}};
}

// Gives each test a started host with the wallet database loaded and one empty table, w. Its
// columns have different type affinities, which the binding test relies on.
struct WalletBatchTest : testing::CoreFixture {
  void SetUp() override {
    CoreFixture::SetUp();
    // An assertion failure here leaves SetUp at once, so the table is not created on a host that
    // did not start.
    ASSERT_EQ(start({}), "");
    load(kDb);
    exec(kDb, "create table w (id TEXT PRIMARY KEY, i INTEGER, r REAL, t TEXT)");
  }
  Outcome batch(const Json& statements, const std::string& db = kDb) {
    return call("execute_wallet_batch", {{"db", db}, {"statements", statements}});
  }
  // Appends the statements one by one instead of handing the braces to Json. A Json brace list
  // whose elements are all two-item arrays starting with a string becomes an object, which is
  // exactly the shape of the [query, values] form.
  Outcome batch(std::initializer_list<Json> statements, const std::string& db = kDb) {
    Json list = Json::array();
    for (const auto& s : statements) list.push_back(s);
    return batch(list, db);
  }
  // Sorting by id makes whole-table comparisons independent of insertion order.
  Json all_rows() { return rows(kDb, "select id, i, r, t from w order by id"); }
};

TEST_F(WalletBatchTest, AllStatementsTakeEffectTogether) {
  // Mixes the object form with the [query, values] array form. The third statement updates the row
  // added by the first, so it also shows that statements run in order and see earlier changes.
  Outcome o = batch({statement("insert into w (id, i) values ($1, $2)", {"a", 1}),
                     Json::array({"insert into w (id, i) values ('b', 2)", Json::array()}),
                     statement("update w set t = $1 where id = $2", {"done", "a"})});
  ASSERT_TRUE(o.is_ok()) << o.error();
  EXPECT_TRUE(o.value().is_null());
  EXPECT_EQ(all_rows(), Json::parse(R"([{"id":"a","i":1,"r":null,"t":"done"},{"id":"b","i":2,"r":null,"t":null}])"));
  // An empty list commits an empty transaction.
  EXPECT_TRUE(batch(Json::array()).is_ok());
}

TEST_F(WalletBatchTest, AFailureAnywhereUndoesTheWholeBatch) {
  // This row is committed before any batch. It serves both as the duplicate that makes the first
  // case fail and as the one row that must survive every case.
  exec(kDb, "insert into w (id) values ('keep')");
  struct Case {
    Json statements;
    std::string expected;
  };
  // The failures come from a constraint, a missing table, unsupported bind values and a second
  // statement in one query. In each case an insert of x precedes the failure, so there is
  // something to undo. Code 1555 is SQLite's constraint error 19 with the primary key subtype, 19
  // + 6 * 256.
  const Case cases[] = {
      {Json::array({statement("insert into w (id) values ('x')"), statement("insert into w (id) values ('keep')"),
                    statement("insert into w (id) values ('y')")}),
       "error returned from database: (code: 1555) UNIQUE constraint failed: w.id"},
      {Json::array({statement("insert into w (id) values ('x')"), statement("insert into nowhere values (1)")}),
       "error returned from database: (code: 1) no such table: nowhere"},
      {Json::array({statement("insert into w (id) values ('x')"),
                    statement("insert into w (id, t) values ($1, $2)", {"y", Json::array({1})})}),
       "Unsupported SQL value"},
      {Json::array({statement("insert into w (id) values ('x')"),
                    statement("insert into w (id, t) values ($1, $2)", {"y", Json{{"k", 1}}})}),
       "Unsupported SQL value"},
      {Json::array(
           {statement("insert into w (id) values ('x')"), statement("insert into w (id) values ('y'); delete from w")}),
       "a query may hold only one statement; found more after the first"},
  };
  for (const auto& c : cases) {
    Outcome o = batch(c.statements);
    ASSERT_FALSE(o.is_ok()) << c.statements.dump();
    EXPECT_EQ(o.error(), c.expected);
    EXPECT_EQ(all_rows(), Json::parse(R"([{"id":"keep","i":null,"r":null,"t":null}])")) << c.statements.dump();
  }
  // The connection is left outside any transaction: the page can begin its own.
  exec(kDb, "BEGIN");
  exec(kDb, "ROLLBACK");
}

TEST_F(WalletBatchTest, AFailingCommitIsRolledBack) {
  // The parent table stays empty, so the child row inserted below can never satisfy its reference.
  // The expected error needs foreign key enforcement on the connection, which stock SQLite leaves
  // off by default.
  exec(kDb, "create table parent (id TEXT PRIMARY KEY)");
  exec(kDb,
       "create table child (id TEXT PRIMARY KEY, parent_id TEXT REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED)");
  // The deferred key is only checked at COMMIT, which fails and leaves the transaction open.
  Outcome o = batch(
      {statement("insert into w (id) values ('x')"), statement("insert into child values ($1, $2)", {"c", "missing"})});
  ASSERT_FALSE(o.is_ok());
  // 787 is 19 + 3 * 256, the foreign key subtype of the same constraint error.
  EXPECT_EQ(o.error(), "error returned from database: (code: 787) FOREIGN KEY constraint failed");
  EXPECT_EQ(all_rows(), Json::array());
  EXPECT_EQ(rows(kDb, "select count(*) as n from child"), Json::parse(R"([{"n":0}])"));
  // A further batch succeeds only if the failed commit did not leave its transaction open on the
  // connection.
  EXPECT_TRUE(batch({statement("insert into w (id) values ('after')")}).is_ok());
  EXPECT_EQ(all_rows().size(), 1u);
}

// Covers numbered parameters and the conversion of JSON kinds. Row a swaps $1 and $2, so "second"
// lands in t and "a" in id; row c uses $2 three times. Numbers arrive as floating point and the
// column decides the rest: 3 becomes integer 3 in i, 2.5 stays 2.5 there, and 7 in the text column
// becomes "7.0".
TEST_F(WalletBatchTest, ValuesBindByTheirNumberAndJsonKind) {
  ASSERT_TRUE(batch({statement("insert into w (t, id, i, r) values ($2, $1, $3, $4)", {"a", "second", 3, 3}),
                     statement("insert into w (id, i, r, t) values ($1, $2, $3, $4)", {"b", true, false, nullptr}),
                     statement("insert into w (id, i, r, t) values ($1, $2, $2, $2)", {"c", 2.5}),
                     statement("insert into w (id, t) values ($1, $2)", {"d", 7})})
                  .is_ok());
  Json got = all_rows();
  EXPECT_EQ(got, Json::parse(R"([{"id":"a","i":3,"r":3.0,"t":"second"},{"id":"b","i":1,"r":0.0,"t":null},
      {"id":"c","i":2.5,"r":2.5,"t":"2.5"},{"id":"d","i":null,"r":null,"t":"7.0"}])"));
  // Json treats 3 and 3.0 as equal, so the comparison above cannot tell the kinds apart and they
  // are checked separately.
  EXPECT_TRUE(got[0]["i"].is_number_integer());
  EXPECT_TRUE(got[0]["r"].is_number_float());
}

TEST_F(WalletBatchTest, OnlyALoadedDatabaseByItsExactUrl) {
  // Loaded and closed again, so that a url which used to be valid is among the refused ones below.
  load("sqlite:closed.db");
  ok("plugin:sql|close", {{"db", "sqlite:closed.db"}});
  // Besides the closed database these are one that was never loaded, one that differs only in
  // letter case, and one without the scheme.
  for (const char* db : {"sqlite:never.db", "sqlite:Wallet.db", "sqlite:closed.db", "wallet.db"}) {
    Outcome o = batch({statement("insert into w (id) values ('x')")}, db);
    ASSERT_FALSE(o.is_ok()) << db;
    EXPECT_EQ(o.error(), "Wallet database is not loaded");
  }
  // The refusal must come before anything opens the file, since opening could create it.
  EXPECT_FALSE(std::filesystem::exists(config / "never.db"));
}

TEST_F(WalletBatchTest, ArgumentErrors) {
  const std::string prefix = "invalid args `statements` for command `execute_wallet_batch`: ";
  struct Case {
    Json args;
    std::string expected;
  };
  // Each row breaks one thing. The array form needs exactly two elements: none or one reports the
  // length found, while three reports that fewer were expected. For an empty object, query is the
  // field reported missing.
  const Case cases[] = {
      {{{"statements", Json::array()}},
       "invalid args `db` for command `execute_wallet_batch`: command execute_wallet_batch missing required key db"},
      {{{"db", 1}, {"statements", Json::array()}},
       "invalid args `db` for command `execute_wallet_batch`: invalid type: integer `1`, expected a string"},
      {{{"db", kDb}}, prefix + "command execute_wallet_batch missing required key statements"},
      {{{"db", kDb}, {"statements", Json::object()}}, prefix + "invalid type: map, expected a sequence"},
      {{{"db", kDb}, {"statements", Json::array({"select 1"})}},
       prefix + "invalid type: string \"select 1\", expected struct WalletStatement"},
      {{{"db", kDb}, {"statements", Json::array({Json::array()})}},
       prefix + "invalid length 0, expected struct WalletStatement with 2 elements"},
      {{{"db", kDb}, {"statements", Json::array({Json::array({"select 1"})})}},
       prefix + "invalid length 1, expected struct WalletStatement with 2 elements"},
      {{{"db", kDb}, {"statements", Json::array({Json::array({"select 1", Json::array(), 3})})}},
       prefix + "invalid length 3, expected fewer elements in array"},
      {{{"db", kDb}, {"statements", Json::array({Json::object()})}}, prefix + "missing field `query`"},
      {{{"db", kDb}, {"statements", Json::array({Json{{"query", "select 1"}}})}}, prefix + "missing field `values`"},
      {{{"db", kDb}, {"statements", Json::array({Json{{"query", 5}, {"values", Json::array()}}})}},
       prefix + "invalid type: integer `5`, expected a string"},
      {{{"db", kDb}, {"statements", Json::array({Json::array({"select 1", "x"})})}},
       prefix + "invalid type: string \"x\", expected a sequence"},
  };
  for (const auto& c : cases) EXPECT_EQ(err("execute_wallet_batch", c.args), c.expected) << c.args.dump();
  // None of the rejected calls may have touched the table.
  EXPECT_EQ(all_rows(), Json::array());
}

TEST_F(WalletBatchTest, WaitsForATransactionThePageHoldsOpen) {
  exec(kDb, "BEGIN");
  exec(kDb, "insert into w (id) values ('page')");
  auto pending = send("execute_wallet_batch",
                      {{"db", kDb}, {"statements", Json::array({statement("insert into w (id) values ('batch')")})}});
  // The answer must still be outstanding after 300 ms, because the page has not ended its
  // transaction yet.
  EXPECT_FALSE(pending.wait(300ms)) << "the batch ran inside the page's transaction";
  // The page's own statements still run meanwhile.
  exec(kDb, "insert into w (id) values ('page2')");
  exec(kDb, "ROLLBACK");
  auto answer = pending.wait();
  ASSERT_TRUE(answer && answer->is_ok()) << (answer ? answer->error() : "no answer");
  // Both page rows were rolled back. Had the batch joined that transaction its row would have gone
  // too, so finding it alone shows that it ran afterwards in its own.
  EXPECT_EQ(rows(kDb, "select id from w"), Json::parse(R"([{"id":"batch"}])"));
}

TEST_F(WalletBatchTest, AWaitingBatchRunsBeforeThePagesNextTransaction) {
  exec(kDb, "BEGIN");
  auto pending = send("execute_wallet_batch",
                      {{"db", kDb}, {"statements", Json::array({statement("insert into w (id) values ('batch')")})}});
  // Gives the batch time to start waiting before the page's COMMIT is sent; otherwise the order
  // under test would not be set up.
  std::this_thread::sleep_for(50ms);
  // The page ends its transaction and at once begins another, without waiting in between.
  auto commit = send("plugin:sql|execute", {{"db", kDb}, {"query", "COMMIT"}, {"values", Json::array()}});
  auto begin = send("plugin:sql|execute", {{"db", kDb}, {"query", "BEGIN"}, {"values", Json::array()}});
  auto insert = send("plugin:sql|execute",
                     {{"db", kDb}, {"query", "insert into w (id) values ('page')"}, {"values", Json::array()}});
  // The page's second transaction is ended only further down, so a batch queued behind it could
  // not answer within these three seconds.
  auto answer = pending.wait(3s);
  ASSERT_TRUE(answer) << "the batch waited for the page's next transaction too";
  EXPECT_TRUE(answer->is_ok());
  // The page's insert has to finish before the rollback, so that the rollback removes it and only
  // the batch's row remains.
  ASSERT_TRUE(insert.wait());
  exec(kDb, "ROLLBACK");
  EXPECT_EQ(rows(kDb, "select id from w"), Json::parse(R"([{"id":"batch"}])"));
}

TEST_F(WalletBatchTest, ClosingWaitsForARunningBatchOnlyOnItsOwnDatabase) {
  load("sqlite:other.db");
  exec(kDb, "BEGIN");
  auto pending = send("execute_wallet_batch",
                      {{"db", kDb}, {"statements", Json::array({statement("insert into w (id) values ('batch')")})}});
  std::this_thread::sleep_for(100ms);  // the batch is waiting for the page's transaction
  auto closing = send("plugin:sql|close", {{"db", kDb}});
  // Other databases load and close as usual meanwhile.
  auto loading = send("plugin:sql|load", {{"db", "sqlite:later.db"}});
  auto other = send("plugin:sql|close", {{"db", "sqlite:other.db"}});
  // The wallet transaction is still open here, so an answer within two seconds shows that loading
  // does not queue behind the batch.
  auto loaded = loading.wait(2s);
  ASSERT_TRUE(loaded) << "loading another database waited for the batch";
  EXPECT_TRUE(loaded->is_ok());
  auto closed_other = other.wait(2s);
  ASSERT_TRUE(closed_other) << "closing another database waited for the batch";
  EXPECT_TRUE(closed_other->is_ok());
  // A zero wait only polls: the close must still be pending while the batch it waits for has not
  // run.
  EXPECT_FALSE(closing.wait(0ms));
  exec(kDb, "COMMIT");  // the page's calls are not held up by the waiting close
  auto answer = pending.wait();
  ASSERT_TRUE(answer && answer->is_ok());
  auto closed = closing.wait();
  ASSERT_TRUE(closed && closed->is_ok());
  // The close has taken effect, so the database must be loaded again before the batch's row can be
  // read back.
  load(kDb);
  EXPECT_EQ(rows(kDb, "select id from w"), Json::parse(R"([{"id":"batch"}])"));
}

TEST_F(WalletBatchTest, ABatchThatReadsFirstWaitsForAnotherWriter) {
  // Another connection to the same file (another process, say) is in the middle of a write.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((config / "wallet.db").c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, so the other connection already holds it
  // when the batch starts.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; insert into w (id) values ('other')", nullptr, nullptr, nullptr),
            SQLITE_OK);
  std::thread writer([other] {
    std::this_thread::sleep_for(300ms);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  // The select comes first on purpose. A SQLite transaction that has begun by reading can be
  // refused with SQLITE_BUSY when it turns to writing, without the busy timeout being honoured, so
  // this order is harder than a plain insert.
  Outcome o = batch({statement("select count(*) from w"), statement("insert into w (id) values ('batch')")});
  // The thread uses the raw connection, so it is joined before the close. Both come before the
  // assertion, whose early return would otherwise destroy a joinable thread and end the program.
  writer.join();
  sqlite3_close(other);
  ASSERT_TRUE(o.is_ok()) << o.error();
  EXPECT_EQ(rows(kDb, "select id from w order by id"), Json::parse(R"([{"id":"batch"},{"id":"other"}])"));
}

// Uses its own bridge and folder instead of the fixture, so that the wait limit can be 200 ms.
TEST(WalletBatchWait, GivesUpWhenThePageNeverEndsItsTransaction) {
  auto folder = testing::fresh_folder("wallet-wait");
  sql::Bridge bridge(folder, sql::Bridge::Options{200ms});
  ASSERT_TRUE(bridge.load(kDb).is_ok());
  // The assertion inside only leaves the lambda, so a failed query is reported but the test
  // carries on.
  auto run = [&](const std::string& query) {
    testing::PendingAnswer answer;
    bridge.execute(kDb, query, Json::array(), answer.responder());
    auto o = answer.wait();
    ASSERT_TRUE(o && o->is_ok()) << query;
  };
  run("create table w (id TEXT)");
  run("BEGIN");
  run("insert into w values ('page')");
  // The page's transaction is still open on this bridge, so the call can only return once the
  // limit has run out.
  Outcome o = bridge.run_batch(kDb, Json::array({statement("insert into w values ('batch')")}));
  ASSERT_FALSE(o.is_ok());
  EXPECT_EQ(o.error(), "pool timed out while waiting for an open connection");
  // The page's transaction is untouched and still its own to end.
  testing::PendingAnswer count;
  bridge.select(kDb, "select group_concat(id) as ids from w", Json::array(), count.responder());
  EXPECT_EQ(count.wait()->value(), Json::parse(R"([{"ids":"page"}])"));
  // The open transaction is ended and the bridge closed before the folder holding the database is
  // deleted.
  run("ROLLBACK");
  bridge.close(std::nullopt);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kelvara

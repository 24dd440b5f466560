/*
 * Sends lists of SQL statements as one batch call and checks that they answer in order and take
 * effect together or not at all. The fixture starts the core, loads one database and seeds table t
 * with the row (1, 'kept'), whose survival shows that earlier data was left alone. After a batch
 * the tests read the table back with separate queries, so they see what the database holds and not
 * just what the batch answered.
 */
#include "sql_test_support.h"

namespace kelvara {
namespace {

constexpr const char* kDb = "sqlite:batch.db";

// Values default to an empty array because a statement without that key is refused, as the last
// case of ArgumentsAndDatabaseAreChecked shows.
Json statement(const std::string& query, Json values = Json::array()) {
  return {{"query", query}, {"values", std::move(values)}};
}

struct SqlBatchTest : testing::CoreFixture {
  void SetUp() override {
    CoreFixture::SetUp();
    ASSERT_EQ(start({}), "");
    load(kDb);
    exec(kDb, "create table t (id INTEGER PRIMARY KEY, name TEXT NOT NULL)");
    exec(kDb, "insert into t values (1, 'kept')");
  }
  Outcome batch(const Json& statements) { return call("plugin:sql|batch", {{"db", kDb}, {"statements", statements}}); }
  // A braced list stays a list even with one statement (a Json braced from one element is that element).
  static Json list(std::initializer_list<Json> statements) {
    Json out = Json::array();
    for (const auto& s : statements) out.push_back(s);
    return out;
  }
  Outcome batch(std::initializer_list<Json> statements) { return batch(list(statements)); }
  // Gives "" when the batch unexpectedly succeeds, so error() is read just from a failed outcome.
  // The streamed value() is evaluated when the expectation fails, which is when a value is there.
  std::string batch_error(const Json& statements) {
    Outcome o = batch(statements);
    EXPECT_FALSE(o.is_ok()) << o.value().dump();
    return o.is_ok() ? "" : o.error();
  }
  std::string batch_error(std::initializer_list<Json> statements) { return batch_error(list(statements)); }
  Json names() { return rows(kDb, "select name from t order by id"); }
};

TEST_F(SqlBatchTest, AnswersEachStatementInOrder) {
  Outcome o = batch({statement("insert into t (name) values ($1), ($2)", {"a", "b"}),
                     statement("select id, name from t where id > $1 order by id", {1}),
                     statement("update t set name = upper(name) where id > 1"), statement("select 1 where 0")});
  ASSERT_TRUE(o.is_ok()) << o.error();
  // A write answers [rows affected, last insert id]: two rows added after id 1 give [2, 3], and
  // the update touches two rows while the last id stays 3. A select answers its rows, or an empty
  // array when none match.
  EXPECT_EQ(o.value(),
            Json::array({Json::array({2, 3}), Json::array({{{"id", 2}, {"name", "a"}}, {{"id", 3}, {"name", "b"}}}),
                         Json::array({2, 3}), Json::array()}));
  EXPECT_EQ(names(), Json::array({{{"name", "kept"}}, {{"name", "A"}}, {{"name", "B"}}}));
}

TEST_F(SqlBatchTest, ARepeatedManyRowStatementTakesEachOfItsOwnValues) {
  // 500 rows a statement, each tuple naming its values out of order: ($2, $1), ($4, $3), ...
  constexpr int kRows = 500;
  std::string query = "insert into t (name, id) values ";
  for (int r = 0; r < kRows; ++r)
    query += (r ? ", ($" : "($") + std::to_string(2 * r + 2) + ", $" + std::to_string(2 * r + 1) + ")";
  Json statements = Json::array();
  for (int s = 0; s < 3; ++s) {
    // Ids start at 10, clear of the seeded row, and run on across statements: s = 1, r = 0 gives
    // 510. The id is pushed first and the name second, so the swapped placeholders ($2, $1) put
    // them in the (name, id) order of the insert.
    Json values = Json::array();
    for (int r = 0; r < kRows; ++r) {
      const int id = 10 + s * kRows + r;
      values.push_back(id);
      values.push_back("n" + std::to_string(id));
    }
    statements.push_back(statement(query, std::move(values)));
  }
  Outcome o = batch(statements);
  ASSERT_TRUE(o.is_ok()) << o.error();
  // Matching each name against its own id would expose a value bound to the wrong row or left from
  // the previous run of the same text. Three statements of 500 rows give 1500, and 'kept' does not
  // match.
  EXPECT_EQ(rows(kDb, "select count(*) as n from t where name = 'n' || id"), Json::parse(R"([{"n":1500}])"));
  // These ids are the edges: first and last row of the first statement, first row of the second,
  // last row of the third.
  EXPECT_EQ(rows(kDb, "select id, name from t where id in (10, 509, 510, 1509) order by id"),
            Json::parse(R"([{"id":10,"name":"n10"},{"id":509,"name":"n509"},{"id":510,"name":"n510"},
                            {"id":1509,"name":"n1509"}])"));
}

TEST_F(SqlBatchTest, AFailingStatementMidwayLeavesTheDatabaseUnchanged) {
  // The third of four statements fails, after the first has added a row and the second has renamed
  // every row, so an insert and an update both have to be undone.
  const Json failing = {statement("insert into t (name) values ('first')"), statement("update t set name = 'changed'"),
                        statement("insert into t (name) values (NULL)"),
                        statement("insert into t (name) values ('never')")};
  EXPECT_EQ(batch_error(failing), "error returned from database: (code: 1299) NOT NULL constraint failed: t.name");
  EXPECT_EQ(names(), Json::array({{{"name", "kept"}}}));
  // The connection is free again: the next call commits on its own.
  exec(kDb, "insert into t (name) values ('after')");
  EXPECT_EQ(names(), Json::array({{{"name", "kept"}}, {{"name", "after"}}}));
}

TEST_F(SqlBatchTest, InsideThePagesTransactionAFailureUndoesOnlyTheBatch) {
  exec(kDb, "BEGIN IMMEDIATE");
  exec(kDb, "insert into t (name) values ('before')");
  EXPECT_NE(
      batch_error({statement("insert into t (name) values ('batch')"), statement("insert into t values (1, 'dup')")})
          .find("UNIQUE constraint failed"),
      std::string::npos);
  // If the failed batch had ended the page's transaction, this row and the next would commit on
  // their own and survive the ROLLBACK.
  ASSERT_TRUE(batch({statement("insert into t (name) values ('batched')")}).is_ok());
  exec(kDb, "insert into t (name) values ('after')");
  exec(kDb, "ROLLBACK");
  // The page's own rollback still undoes everything since its BEGIN.
  EXPECT_EQ(names(), Json::array({{{"name", "kept"}}}));

  // The same batch under a COMMIT keeps its row, so a batch that succeeds inside a transaction
  // still leaves the outcome to the page.
  exec(kDb, "BEGIN");
  ASSERT_TRUE(batch({statement("insert into t (name) values ('batched')")}).is_ok());
  exec(kDb, "COMMIT");
  EXPECT_EQ(names(), Json::array({{{"name", "kept"}}, {{"name", "batched"}}}));
}

TEST_F(SqlBatchTest, EachStatementStaysUnderTheBridgesRules) {
  // A statement that begins or ends a transaction would break the batch's all or nothing,
  // also when the page has used it before (its compiled form is cached).
  exec(kDb, "BEGIN");
  exec(kDb, "COMMIT");
  struct Case {
    const char* query;
    const char* expected;
  };
  const Case cases[] = {
      {"COMMIT", "a batch's statements may not begin, end or mark a transaction"},
      {"BEGIN", "a batch's statements may not begin, end or mark a transaction"},
      {"SAVEPOINT inner", "a batch's statements may not begin, end or mark a transaction"},
      {"RELEASE kelvara_batch", "a batch's statements may not begin, end or mark a transaction"},
      {"PRAGMA foreign_keys = OFF", "not authorized: PRAGMA foreign_keys may only be read"},
      {"ATTACH DATABASE 'other.db' AS other", "not authorized: ATTACH is not allowed"},
      {"select load_extension('x')", "not authorized"},
      {"insert into t (name) values ('a'); insert into t (name) values ('b')", "only one statement"},
  };
  for (const auto& c : cases) {
    // The refused statement comes second, after a valid insert, so the names check below proves
    // that work already done was undone.
    const std::string error = batch_error({statement("insert into t (name) values ('undone')"), statement(c.query)});
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.query << ": " << error;
    EXPECT_EQ(names(), Json::array({{{"name", "kept"}}})) << c.query;
  }
}

TEST_F(SqlBatchTest, ArgumentsAndDatabaseAreChecked) {
  struct Case {
    Json args;
    std::string expected;
  };
  // Statements are counted from 0 in the error texts, so a fault in the second one is reported as
  // statement 1.
  const Case cases[] = {
      {{{"db", "sqlite:other.db"}, {"statements", Json::array({statement("select 1")})}},
       "database sqlite:other.db not loaded"},
      {{{"db", kDb}}, "invalid args `statements` for command `batch`: command batch missing required key statements"},
      {{{"db", kDb}, {"statements", Json::array({"select 1"})}},
       "invalid args `statements` for command `batch`: statement 0: expected {query, values}"},
      {{{"db", kDb}, {"statements", Json::array({statement("select 1"), {{"query", "select 2"}}})}},
       "invalid args `statements` for command `batch`: statement 1: `values` must be a sequence"},
  };
  for (const auto& c : cases) EXPECT_EQ(err("plugin:sql|batch", c.args), c.expected) << c.args.dump();
  // An empty list is valid and answers an empty list.
  EXPECT_EQ(ok("plugin:sql|batch", {{"db", kDb}, {"statements", Json::array()}}), Json::array());
}

}  // namespace
}  // namespace kelvara

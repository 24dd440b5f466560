/*
 * Drives the SQL bridge through its commands and checks what a page can observe: how values bind,
 * the shape of rows and counts, error texts, transactions that span calls, and the life of a
 * loaded database. Each test starts from a running core with one database loaded and reads its
 * results back through the same bridge. Some go beyond one call at a time: one works on a second
 * database from another thread, one queues a hundred calls before waiting for an answer, and the
 * last starts a new page while a transaction is open.
 */
#include <thread>

#include "facilities/sql/bridge.h"
#include "sql_test_support.h"

namespace kelvara {
namespace {

constexpr const char* kDb = "sqlite:bridge.db";

struct SqlBridgeTest : testing::CoreFixture {
  void SetUp() override {
    CoreFixture::SetUp();
    ASSERT_EQ(start({}), "");
    load(kDb);
  }
};

TEST_F(SqlBridgeTest, BindsValuesByTheirNumberAndKind) {
  struct Case {
    const char* query;
    Json values;
    Json expected_row;
  };
  const Case cases[] = {
      // "$N" takes the N-th value wherever and however often it appears.
      {"select $2 as a, $1 as b", Json::array({1, "x"}), {{"a", "x"}, {"b", 1.0}}},
      {"select $1 as a, $1 || '-' || $1 as b", Json::array({"r"}), {{"a", "r"}, {"b", "r-r"}}},
      {"select $3 as c, $1 as a", Json::array({"one", "two", "three"}), {{"c", "three"}, {"a", "one"}}},
      // "?N", ":N" and "@N" take the N-th value as "$N" does; another name takes none.
      {"select ?2 as a, ?1 as b", Json::array({"p", "q"}), {{"a", "q"}, {"b", "p"}}},
      {"select :2 as a, @1 as b", Json::array({"p", "q"}), {{"a", "q"}, {"b", "p"}}},
      {"select :name as a, $1 as b", Json::array({"p"}), {{"a", nullptr}, {"b", "p"}}},
      // "?" is positional.
      {"select ? as a, ? as b", Json::array({"p", "q"}), {{"a", "p"}, {"b", "q"}}},
      // Every number is a REAL; null is NULL; anything else is its JSON text.
      {"select typeof($1) as t, $1 as v", Json::array({7}), {{"t", "real"}, {"v", 7.0}}},
      {"select typeof($1) as t, $1 as v", Json::array({2.5}), {{"t", "real"}, {"v", 2.5}}},
      {"select typeof($1) as t, $1 as v", Json::array({nullptr}), {{"t", "null"}, {"v", nullptr}}},
      {"select typeof($1) as t, $1 as v", Json::array({true}), {{"t", "text"}, {"v", "true"}}},
      {"select typeof($1) as t, $1 as v", Json::array({false}), {{"t", "text"}, {"v", "false"}}},
      {"select $1 as v", Json::array({Json{{"k", 1}}}), {{"v", "{\"k\":1}"}}},
      {"select $1 as v", Json::array({Json::array({1, "a"})}), {{"v", "[1,\"a\"]"}}},
      // A placeholder without a value stays NULL.
      {"select $2 as v", Json::array({1}), {{"v", nullptr}}},
  };
  // The second pass runs each statement from the connection's cache of compiled statements.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& c : cases) {
      Json got = rows(kDb, c.query, c.values);
      // Asserted before got[0] is read, since an empty answer has no first row.
      ASSERT_EQ(got.size(), 1u) << c.query;
      EXPECT_EQ(got[0], c.expected_row) << c.query << " " << c.values.dump() << " pass " << pass;
    }
  }
}

TEST_F(SqlBridgeTest, ColumnAffinityDecidesWhatANumberBecomes) {
  exec(kDb, "create table n (i INTEGER, t TEXT, r REAL, flag TEXT, data TEXT)");
  // The three numbers are all bound as the REAL 5.0 and the column's affinity then converts them:
  // INTEGER stores 5, TEXT stores '5.0' and REAL keeps 5.0. The boolean and the object arrive as
  // their JSON text, which a TEXT column keeps as it is.
  exec(kDb, "insert into n values ($1, $2, $3, $4, $5)", Json::array({5, 5, 5, true, Json{{"a", Json::array({1})}}}));
  Json row = rows(kDb, "select i, t, r, flag, data from n")[0];
  EXPECT_TRUE(row["i"].is_number_integer());
  EXPECT_EQ(row["i"], 5);
  EXPECT_EQ(row["t"], "5.0");
  EXPECT_TRUE(row["r"].is_number_float());
  EXPECT_EQ(row["r"], 5.0);
  EXPECT_EQ(row["flag"], "true");
  EXPECT_EQ(row["data"], "{\"a\":[1]}");
}

TEST_F(SqlBridgeTest, SelectAnswersRowsKeyedByColumnName) {
  exec(kDb, "create table v (id INTEGER PRIMARY KEY, big INTEGER, x REAL, s TEXT, missing TEXT)");
  // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. It is written into
  // the SQL because a bound number becomes a REAL and would be rounded to 9007199254740992 on the
  // way in. Reading it back exactly shows that integers do not pass through a double on the way
  // out.
  exec(kDb, "insert into v (big, x, s) values (9007199254740993, 0.25, 'città')");
  Json got = rows(kDb, "select id, big, x, s, missing from v");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]["id"], 1);
  EXPECT_EQ(got[0]["big"].get<std::int64_t>(), 9007199254740993LL);
  EXPECT_EQ(got[0]["x"], 0.25);
  EXPECT_EQ(got[0]["s"], "città");
  // A NULL column still has its key in the row, with a null value.
  EXPECT_TRUE(got[0]["missing"].is_null());
  // Keys come in the result's column order, as the page sees them.
  Json reordered = rows(kDb, "select s, missing, id from v");
  std::vector<std::string> keys;
  for (const auto& item : reordered[0].items()) keys.push_back(item.key());
  // This order is not alphabetical, so a JSON object that sorts its keys would give id, missing, s
  // and fail here.
  EXPECT_EQ(keys, (std::vector<std::string>{"s", "missing", "id"}));
  EXPECT_EQ(rows(kDb, "select * from v where id = $1", Json::array({99})), Json::array());
  // A column of a kind that the answer cannot carry fails the whole select instead of being
  // dropped or turned into text.
  EXPECT_EQ(err("plugin:sql|select", {{"db", kDb}, {"query", "select x'00ff' as b"}, {"values", Json::array()}}),
            "unsupported datatype: BLOB");
}

TEST_F(SqlBridgeTest, ExecuteAnswersRowsAffectedAndLastInsertId) {
  // The answer is [rows affected, last insert id], and both are 0 on a connection that has
  // inserted nothing yet.
  EXPECT_EQ(exec(kDb, "create table e (id INTEGER PRIMARY KEY, name TEXT)"), Json::array({0, 0}));
  EXPECT_EQ(exec(kDb, "insert into e (name) values ('a'), ('b'), ('c')"), Json::array({3, 3}));
  // Ids 2 and 3 match, so two rows are affected. The last insert id stays at 3 because SQLite
  // keeps it per connection until another insert succeeds.
  EXPECT_EQ(exec(kDb, "update e set name = 'z' where id >= $1", Json::array({2})), Json::array({2, 3}));
  // Statements that change nothing report no rows, not the previous count.
  EXPECT_EQ(exec(kDb, "update e set name = 'z' where id > 100"), Json::array({0, 3}));
  EXPECT_EQ(exec(kDb, "select * from e"), Json::array({0, 3}));
  EXPECT_EQ(exec(kDb, "create index e_name on e(name)"), Json::array({0, 3}));
}

TEST_F(SqlBridgeTest, ErrorsAreTheBridgesTexts) {
  exec(kDb, "create table u (id TEXT PRIMARY KEY)");
  exec(kDb, "insert into u values ('a')");
  const Json none = Json::array();
  struct Case {
    const char* command;
    Json args;
    std::string expected;
  };
  // Database names are compared with case, so "sqlite:Bridge.db" does not reach the loaded
  // "sqlite:bridge.db". The codes are SQLite's extended ones where they exist: a duplicate primary
  // key reports 1555 and not the general constraint code 19. Leaving out `values` and passing null
  // give different texts, one for a missing key and one for a wrong type.
  const Case cases[] = {
      {"plugin:sql|execute",
       {{"db", "sqlite:other.db"}, {"query", "select 1"}, {"values", none}},
       "database sqlite:other.db not loaded"},
      {"plugin:sql|select",
       {{"db", "sqlite:Bridge.db"}, {"query", "select 1"}, {"values", none}},
       "database sqlite:Bridge.db not loaded"},
      {"plugin:sql|close", {{"db", "sqlite:other.db"}}, "database sqlite:other.db not loaded"},
      {"plugin:sql|select",
       {{"db", kDb}, {"query", "select * from nope"}, {"values", none}},
       "error returned from database: (code: 1) no such table: nope"},
      {"plugin:sql|execute",
       {{"db", kDb}, {"query", "insert into u values ($1)"}, {"values", {"a"}}},
       "error returned from database: (code: 1555) UNIQUE constraint failed: u.id"},
      {"plugin:sql|execute",
       {{"db", kDb}, {"query", "selec 1"}, {"values", none}},
       "error returned from database: (code: 1) near \"selec\": syntax error"},
      {"plugin:sql|execute",
       {{"db", kDb}, {"query", "select 1"}},
       "invalid args `values` for command `execute`: command execute missing required key values"},
      {"plugin:sql|select",
       {{"db", kDb}, {"query", "select 1"}, {"values", nullptr}},
       "invalid args `values` for command `select`: invalid type: null, expected a sequence"},
      {"plugin:sql|load", Json::object(), "invalid args `db` for command `load`: command load missing required key db"},
      {"plugin:sql|close",
       {{"db", 3}},
       "invalid args `db` for command `close`: invalid type: integer `3`, expected a string"},
  };
  for (const auto& c : cases) EXPECT_EQ(err(c.command, c.args), c.expected) << c.args.dump();
}

TEST_F(SqlBridgeTest, OnlyOneStatementPerQuery) {
  exec(kDb, "create table m (x)");
  for (const char* query : {"insert into m values (1); insert into m values (2)", "insert into m values (1);select 1",
                            "insert into m values (1); -- c\n drop table m"}) {
    EXPECT_EQ(err("plugin:sql|execute", {{"db", kDb}, {"query", query}, {"values", Json::array()}}),
              "a query may hold only one statement; found more after the first")
        << query;
  }
  // The count is 0 because a refused query leaves nothing behind, not even the work of its valid
  // first statement.
  EXPECT_EQ(rows(kDb, "select count(*) as n from m")[0]["n"], 0);
  // Blanks, comments and empty statements after the statement are fine.
  exec(kDb, "insert into m values (1);  -- done\n /* really */ ;\n");
  EXPECT_EQ(rows(kDb, "select count(*) as n from m;")[0]["n"], 1);
  // A query of comments alone has nothing to run and is not an error. It answers no rows affected,
  // with the last insert id still 1 from the insert above.
  EXPECT_EQ(exec(kDb, "-- nothing to do"), Json::array({0, 1}));
}

TEST_F(SqlBridgeTest, ConnectionsEnforceForeignKeysAndRecursiveTriggers) {
  Json settings = rows(kDb, "select * from pragma_foreign_keys, pragma_recursive_triggers, pragma_synchronous");
  EXPECT_EQ(settings, Json::parse(R"([{"foreign_keys":1,"recursive_triggers":1,"synchronous":2}])"));
  exec(kDb, "create table parent (id TEXT PRIMARY KEY)");
  exec(kDb, "create table child (id TEXT PRIMARY KEY, parent_id TEXT REFERENCES parent(id) ON DELETE CASCADE)");
  exec(kDb, "insert into parent values ('p1'), ('p2')");
  exec(kDb, "insert into child values ('c1', 'p1'), ('c2', 'p1'), ('c3', 'p2')");
  // The cascade also deletes c1 and c2, but SQLite counts just the rows the statement deletes
  // directly, hence 1. The 3 is the rowid of the last child inserted.
  EXPECT_EQ(exec(kDb, "delete from parent where id = $1", {"p1"}), Json::array({1, 3}));
  EXPECT_EQ(rows(kDb, "select id from child"), Json::parse(R"([{"id":"c3"}])"));
  EXPECT_EQ(err("plugin:sql|execute",
                {{"db", kDb}, {"query", "insert into child values ('c4', 'nobody')"}, {"values", Json::array()}}),
            "error returned from database: (code: 787) FOREIGN KEY constraint failed");
}

TEST_F(SqlBridgeTest, ATransactionSpansCallsWhileAnotherDatabaseIsBusy) {
  const char* other = "sqlite:other.db";
  load(other);
  exec(kDb, "create table a (x)");
  exec(other, "create table b (x)");
  exec(kDb, "BEGIN");
  exec(kDb, "insert into a values (1)");
  // The other database keeps working from another thread meanwhile, in autocommit.
  std::thread busy([&] {
    for (int i = 0; i < 200; ++i) exec(other, "insert into b values ($1)", {i});
  });
  exec(kDb, "insert into a values (2)");
  EXPECT_EQ(rows(kDb, "select count(*) as n from a")[0]["n"], 2);  // the open transaction's own rows
  // Joined before the counts are read, so that all 200 inserts are done, and before the variables
  // the thread holds by reference go out of scope.
  busy.join();
  exec(kDb, "ROLLBACK");
  EXPECT_EQ(rows(kDb, "select count(*) as n from a")[0]["n"], 0);
  // The ROLLBACK on the first database must not touch these rows, which were committed one by one
  // while its transaction was open.
  EXPECT_EQ(rows(other, "select count(*) as n from b")[0]["n"], 200);

  exec(kDb, "BEGIN IMMEDIATE");
  exec(kDb, "insert into a values (3)");
  exec(kDb, "COMMIT");
  EXPECT_EQ(rows(kDb, "select x from a"), Json::parse(R"([{"x":3.0}])"));
}

TEST_F(SqlBridgeTest, UrlsNameAPlainFileInTheConfigurationFolder) {
  // Besides paths with a separator, the list holds a name with ".." inside it, another scheme and
  // no scheme at all. The last url has a NUL after "evil.db": the explicit length of 16 keeps the
  // NUL and the "x" in the string, which would otherwise end after 14 characters.
  for (const std::string& url :
       std::vector<std::string>{"sqlite:", "sqlite:/tmp/evil.db", "sqlite:../evil.db", "sqlite:sub/evil.db",
                                "sqlite:sub\\evil.db", "sqlite:..", "sqlite:.", "sqlite:a..b.db", "postgres:evil.db",
                                "evil.db", std::string("sqlite:evil.db\0x", 16)}) {
    EXPECT_EQ(err("plugin:sql|load", {{"db", url}}), "invalid connection url: " + url) << url;
  }
  // Looks on the disk as well, because an error text alone would not show that a refused url
  // created no file.
  EXPECT_FALSE(std::filesystem::exists(root / "evil.db"));
  EXPECT_FALSE(std::filesystem::exists("/tmp/evil.db"));
  EXPECT_EQ(load("sqlite:kelvara-profile-abc123.db"), "sqlite:kelvara-profile-abc123.db");
  EXPECT_TRUE(std::filesystem::exists(config / "kelvara-profile-abc123.db"));
}

TEST_F(SqlBridgeTest, LoadingAgainstKeepsTheDatabaseAndCloseEndsIt) {
  exec(kDb, "create table k (x)");
  exec(kDb, "BEGIN");
  exec(kDb, "insert into k values (1)");
  EXPECT_EQ(load(kDb), kDb);  // same database, same connection, transaction still open
  // This works only if the second load kept the connection, since a fresh one would have no
  // transaction to commit.
  exec(kDb, "COMMIT");
  EXPECT_EQ(rows(kDb, "select count(*) as n from k")[0]["n"], 1);

  load("sqlite:second.db");
  // Naming a database closes that one alone, so second.db still answers below.
  EXPECT_EQ(ok("plugin:sql|close", {{"db", kDb}}), true);
  EXPECT_EQ(err("plugin:sql|select", {{"db", kDb}, {"query", "select 1"}, {"values", Json::array()}}),
            std::string("database ") + kDb + " not loaded");
  EXPECT_EQ(rows("sqlite:second.db", "select 1 as one"), Json::parse(R"([{"one":1}])"));
  // Without a db argument the call also ends second.db, which it does not name.
  EXPECT_EQ(ok("plugin:sql|close", Json::object()), true);
  EXPECT_EQ(err("plugin:sql|select", {{"db", "sqlite:second.db"}, {"query", "select 1"}, {"values", Json::array()}}),
            "database sqlite:second.db not loaded");
  // A closed database loads again with its data.
  load(kDb);
  EXPECT_EQ(rows(kDb, "select count(*) as n from k")[0]["n"], 1);
}

TEST_F(SqlBridgeTest, AnswersComeInTheOrderOfTheCalls) {
  exec(kDb, "create table o (x INTEGER)");
  // All hundred calls are sent before the first wait, so they can pile up and an answer out of
  // order would show.
  std::vector<testing::PendingAnswer> pending;
  for (int i = 0; i < 100; ++i)
    pending.push_back(
        send("plugin:sql|execute", {{"db", kDb}, {"query", "insert into o values ($1)"}, {"values", {i}}}));
  for (int i = 0; i < 100; ++i) {
    // Rowids in the new table count from 1, so call i has to answer i + 1: the first gives 1 and
    // the last 100.
    auto answer = pending[i].wait();
    ASSERT_TRUE(answer && answer->is_ok());
    EXPECT_EQ(answer->value()[1], i + 1);  // the rows went in in call order
  }
}

}  // namespace
}  // namespace kelvara

namespace kelvara {
namespace {

TEST_F(SqlBridgeTest, ANewPageDoesNotInheritTheOldPagesTransaction) {
  exec(kDb, "create table a (x)");
  exec(kDb, "insert into a values ('kept')");
  // The old page began a transaction and went away before its COMMIT.
  exec(kDb, "BEGIN");
  exec(kDb, "insert into a values ('left open')");
  // Rolls the open transaction back and does not commit it: 'left open' is absent from the rows
  // read at the end.
  core->app.sql->start_page();
  // The new page's write commits on its own instead of joining the stale transaction.
  exec(kDb, "insert into a values ('new page')");
  // The COMMIT has to fail, which proves that no transaction was left open for the new page to end
  // by accident.
  EXPECT_NE(err("plugin:sql|execute", {{"db", kDb}, {"query", "COMMIT"}, {"values", Json::array()}})
                .find("no transaction is active"),
            std::string::npos);
  Json got = rows(kDb, "select x from a order by rowid");
  EXPECT_EQ(got, Json::array({{{"x", "kept"}}, {{"x", "new page"}}}));
}

}  // namespace
}  // namespace kelvara

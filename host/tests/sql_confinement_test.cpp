/*
 * Checks which SQL the bridge refuses and that everyday maintenance still gets through. One test
 * sends statements that would reach other files, change settings or call certain functions, then
 * confirms that no outside file appeared and that the settings kept their values. The other runs
 * the column checks, integrity checks and clean-up statements that have to keep working under the
 * same rules.
 */
#include "sql_test_support.h"

namespace kelvara {
namespace {

constexpr const char* kDb = "sqlite:confined.db";

struct SqlConfinementTest : testing::CoreFixture {
  void SetUp() override {
    CoreFixture::SetUp();
    ASSERT_EQ(start({}), "");
    load(kDb);
    exec(kDb, "create table t (id INTEGER PRIMARY KEY, v TEXT)");
  }
  // Builds the full text of a refusal: 23 is SQLite's authorization error, and the reason follows
  // it.
  std::string refused(const std::string& reason) {
    return "error returned from database: (code: 23) not authorized: " + reason;
  }
  Json settings() {
    return rows(kDb,
                "select * from pragma_foreign_keys, pragma_recursive_triggers, pragma_synchronous, "
                "pragma_journal_mode, pragma_trusted_schema");
  }
};

TEST_F(SqlConfinementTest, RefusesStatementsThatReachOutsideOrChangeSettings) {
  const std::string outside = (root / "outside.db").string();
  struct Case {
    std::string query;
    std::string reason;
  };
  const Case cases[] = {
      {"ATTACH DATABASE '" + outside + "' AS o", "ATTACH is not allowed"},
      {"ATTACH '' AS scratch", "ATTACH is not allowed"},
      {"DETACH DATABASE scratch", "DETACH is not allowed"},
      {"VACUUM INTO '" + outside + "'", "VACUUM INTO is not allowed"},
      {"PRAGMA journal_mode=OFF", "PRAGMA journal_mode may only be read"},
      {"PRAGMA main.synchronous = 0", "PRAGMA synchronous may only be read"},
      {"PRAGMA Foreign_Keys=OFF", "PRAGMA foreign_keys may only be read"},
      {"PRAGMA recursive_triggers = off", "PRAGMA recursive_triggers may only be read"},
      {"PRAGMA trusted_schema=ON", "PRAGMA trusted_schema may only be read"},
      {"PRAGMA writable_schema=ON", "PRAGMA writable_schema may only be read"},
      {"PRAGMA schema_version = 99", "PRAGMA schema_version may only be read"},
      {"PRAGMA temp_store_directory = '" + root.string() + "'", "PRAGMA temp_store_directory is not allowed"},
      {"PRAGMA locking_mode = EXCLUSIVE", "PRAGMA locking_mode may only be read"},
      // The engine words a refused function itself.
      {"select fts3_tokenizer('simple')", "function: fts3_tokenizer"},
      {"select load_extension('/nowhere')", "function: load_extension"},
  };
  for (const auto& c : cases) {
    // The "function: " prefix picks the other wording, with code 1 in place of 23: "function:
    // load_extension" becomes "not authorized to use function: load_extension".
    const std::string expected = c.reason.starts_with("function: ")
                                     ? "error returned from database: (code: 1) not authorized to use " + c.reason
                                     : refused(c.reason);
    for (const char* command : {"plugin:sql|execute", "plugin:sql|select"})
      EXPECT_EQ(err(command, {{"db", kDb}, {"query", c.query}, {"values", Json::array()}}), expected) << c.query;
  }
  // The same rules hold inside a batch, which is then undone as a whole.
  Json batch = Json::array({Json{{"query", "insert into t (v) values ('x')"}, {"values", Json::array()}},
                            Json{{"query", "PRAGMA synchronous=OFF"}, {"values", Json::array()}}});
  EXPECT_EQ(err("execute_wallet_batch", {{"db", kDb}, {"statements", batch}}),
            refused("PRAGMA synchronous may only be read"));
  EXPECT_EQ(rows(kDb, "select count(*) as n from t"), Json::parse(R"([{"n":0}])"));
  // A refused PRAGMA inside a query is refused when it runs.
  EXPECT_EQ(err("plugin:sql|select", {{"db", kDb},
                                      {"query", "select * from pragma_table_info('t'), pragma_soft_heap_limit"},
                                      {"values", Json::array()}}),
            refused("PRAGMA soft_heap_limit is not allowed"));

  EXPECT_FALSE(std::filesystem::exists(outside));
  // Read after all the refused statements, so a setting that changed despite its error would show
  // here.
  EXPECT_EQ(settings(), Json::parse(R"([{"foreign_keys":1,"recursive_triggers":1,"synchronous":2,
      "journal_mode":"delete","trusted_schema":0}])"));
}

TEST_F(SqlConfinementTest, WhatTheDataLayerUsesStillWorks) {
  // Column checks, maintenance figures, integrity checks, VACUUM and optimize.
  EXPECT_EQ(rows(kDb, "SELECT name FROM pragma_table_info($1)", Json::array({"t"})),
            Json::parse(R"([{"name":"id"},{"name":"v"}])"));
  EXPECT_EQ(rows(kDb, "PRAGMA table_info(t)").size(), 2u);
  EXPECT_EQ(rows(kDb, "PRAGMA main.page_size"), Json::parse(R"([{"page_size":4096}])"));
  EXPECT_EQ(rows(kDb, "PRAGMA integrity_check"), Json::parse(R"([{"integrity_check":"ok"}])"));
  EXPECT_EQ(rows(kDb, "select * from pragma_quick_check"), Json::parse(R"([{"quick_check":"ok"}])"));
  EXPECT_EQ(rows(kDb, "PRAGMA foreign_key_check").size(), 0u);
  // Each row holds 4000 hex digits, so 200 rows take about 800,000 bytes. That is far more than
  // one page of 4096, and deleting them leaves many free pages for the checks below.
  for (int i = 0; i < 200; ++i) exec(kDb, "insert into t (v) values (hex(randomblob(2000)))");
  exec(kDb, "delete from t");
  auto freelist = [&] { return rows(kDb, "PRAGMA freelist_count")[0]["freelist_count"].get<int>(); };
  ASSERT_GT(freelist(), 0);
  // The page count includes the free pages, so it has to be the larger of the two.
  EXPECT_GT(rows(kDb, "PRAGMA page_count")[0]["page_count"].get<int>(), freelist());
  // SQLite's VACUUM attaches a temporary database internally, so the ban on ATTACH has to leave
  // room for it, while VACUUM INTO stays refused.
  exec(kDb, "VACUUM");
  EXPECT_EQ(freelist(), 0);
  exec(kDb, "PRAGMA optimize");
  exec(kDb, "ANALYZE");
  // The clean-up statements must not leave the journal mode changed.
  EXPECT_EQ(settings()[0]["journal_mode"], "delete");
}

}  // namespace
}  // namespace kelvara

/*
 * Checks how a start brings the base database up to its full set of tables, what it records in
 * _host_migrations, and which states of the file make it refuse. Tests build a core over a fresh
 * configuration folder with start() and query it through the SQL calls the page uses. Where a test
 * needs a damaged or half-made file, it edits the file through plain SQLite while no core exists,
 * then starts again. After a refused start there is no core left to ask, so the file itself is
 * read.
 */
#include <sqlite3.h>

#include "facilities/sql/base_migrations.h"
#include "sql_test_support.h"

namespace kelvara {
namespace {

// Names the same file as base_file() below: the core resolves it inside the configuration folder,
// so both routes must keep the same file name.
constexpr const char* kBase = "sqlite:quorvel.db";

// Runs SQL on the base database file directly, as another program would.
void on_file(const std::filesystem::path& file, const std::string& script) {
  // The configuration folder does not exist until something creates it, and SQLite does not create
  // missing parent folders when it opens a file.
  std::filesystem::create_directories(file.parent_path());
  sqlite3* db = nullptr;
  // A failed ASSERT only leaves this helper; the calling test runs on, already marked as failed.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  const int rc = sqlite3_exec(db, script.c_str(), nullptr, nullptr, &message);
  // EXPECT rather than ASSERT, so that the message is still freed and the connection closed when
  // the script fails. SQLite allocates the message, hence sqlite3_free, which accepts null.
  EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

// The first column of every row of `query` on the file, as text.
std::string read_file(const std::filesystem::path& file, const std::string& query) {
  sqlite3* db = nullptr;
  std::string out;
  // Opening read-only means a missing file is not created by the look at it. A failed open or
  // prepare gives an empty string, and each row ends in a semicolon, so a single row holding 1
  // reads as "1;". The first column must not be NULL, because a C string is built from it.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, query.c_str(), -1, &stmt, nullptr) == SQLITE_OK)
      while (sqlite3_step(stmt) == SQLITE_ROW)
        out += std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) + ";";
    sqlite3_finalize(stmt);
  }
  // Outside the if because SQLite can hand out a handle even when opening fails, and that handle
  // must be closed too. Closing null does nothing.
  sqlite3_close(db);
  return out;
}

struct MigrationsTest : testing::CoreFixture {
  std::filesystem::path base_file() const { return config / "quorvel.db"; }
  Json names(const std::string& db, const std::string& type) {
    // The sqlite_ filter drops the indexes SQLite makes by itself for primary keys, leaving those
    // the migrations name. Sorting makes the whole list comparable, and the underscore sorts
    // before lower-case letters, so _host_migrations comes first.
    return rows(db, "select name from sqlite_master where type = $1 and name not like 'sqlite_%' order by name",
                {type});
  }
  Json versions() { return rows(kBase, "select version, description, success from _host_migrations order by version"); }
};

TEST_F(MigrationsTest, ANewBaseDatabaseGetsTheHostTablesAtStart) {
  ASSERT_EQ(start(), "");
  EXPECT_EQ(names(kBase, "table"), Json::parse(R"([{"name":"_host_migrations"},{"name":"ai_messages"},
      {"name":"ai_sessions"},{"name":"board_columns"},{"name":"exercises"},{"name":"projects"},{"name":"task_checklist_items"},
      {"name":"tasks"}])"));
  EXPECT_EQ(names(kBase, "index"), Json::parse(R"([{"name":"idx_ai_messages_session"},{"name":"idx_ai_sessions_scope"},
      {"name":"idx_board_columns_project"},{"name":"idx_checklist_task"},{"name":"idx_projects_parent"},
      {"name":"idx_tasks_column"},{"name":"idx_tasks_project"}])"));
  Json recorded = versions();
  // ASSERT, because the loop below indexes nine entries. Versions count from 1 and the list from
  // 0, so entry 0 must be version 1 and entry 8 version 9.
  ASSERT_EQ(recorded.size(), 9u);
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(recorded[i]["version"], i + 1);
    EXPECT_EQ(recorded[i]["description"], sql::base_migrations()[i].description);
    EXPECT_EQ(recorded[i]["success"], 1);
  }
  // One row per table, in the order of the selects, with the column name c taken from the first.
  // The first three rows are comma-joined names; the last is a count, so it is compared as the
  // number 12 and not as text.
  Json columns =
      rows(kBase,
           "select group_concat(name, ',') as c from (select name from pragma_table_info('projects'))"
           " union all select group_concat(name, ',') from (select name from pragma_table_info('board_columns'))"
           " union all select group_concat(name, ',') from (select name from pragma_table_info('ai_sessions'))"
           " union all select count(*) from pragma_table_info('exercises')");
  EXPECT_EQ(columns, Json::parse(R"([{"c":"id,name,description,accent,status,created_at,icon,parent_project_id"},
      {"c":"id,project_id,name,position,color,icon"},{"c":"id,title,created_at,scope"},{"c":12}])"));
}

TEST_F(MigrationsTest, DefaultsAndCascadesOfTheBaseTables) {
  ASSERT_EQ(start(), "");
  // Only the required columns are given, so that what is read back for icon, accent, status,
  // colour and scope comes from the column defaults.
  exec(kBase, "insert into projects (id, name, created_at) values ('p', 'Casa', 't')");
  exec(kBase, "insert into projects (id, name, created_at, parent_project_id) values ('sub', 'Sub', 't', 'p')");
  exec(kBase, "insert into board_columns (id, project_id, name, position) values ('c', 'p', 'Da fare', 0)");
  exec(
      kBase,
      "insert into tasks (id, project_id, column_id, title, position, created_at) values ('t', 'p', 'c', 'x', 0, 't')");
  exec(kBase,
       "insert into task_checklist_items (id, task_id, label, position, created_at) values ('i', 't', 'l', 0, 't')");
  exec(kBase, "insert into ai_sessions (id, created_at) values ('s', 't')");
  exec(kBase,
       "insert into ai_messages (id, session_id, role, content, created_at) values ('m', 's', 'user', 'hi', 't')");
  EXPECT_EQ(rows(kBase, "select icon, accent, status from projects where id = 'p'"),
            Json::parse("[{\"icon\":\"\xF0\x9F\x97\x82\xEF\xB8\x8F\",\"accent\":\"#8A6A52\",\"status\":\"active\"}]"));
  EXPECT_EQ(rows(kBase, "select color, icon from board_columns"),
            Json::parse(R"([{"color":"#5450ff","icon":"circle-solid"}])"));
  EXPECT_EQ(rows(kBase, "select scope from ai_sessions"), Json::parse(R"([{"scope":"board"}])"));

  // SQLite follows cascades only while foreign keys are enforced on the connection, so this also
  // shows that the core's connection enforces them. The checklist item names only its task, so it
  // goes in a second step: project, task, item. Three rows in three tables sum to 0.
  exec(kBase, "delete from projects where id = 'p'");
  EXPECT_EQ(rows(kBase,
                 "select (select count(*) from board_columns) + (select count(*) from tasks) +"
                 " (select count(*) from task_checklist_items) as n"),
            Json::parse(R"([{"n":0}])"));
  // A child project outlives its parent: the reference is set to null instead of the row being
  // deleted.
  EXPECT_EQ(rows(kBase, "select id, parent_project_id from projects"),
            Json::parse(R"([{"id":"sub","parent_project_id":null}])"));
  exec(kBase, "delete from ai_sessions");
  EXPECT_EQ(rows(kBase, "select count(*) as n from ai_messages"), Json::parse(R"([{"n":0}])"));
}

TEST_F(MigrationsTest, OnlyTheBaseDatabaseIsMigrated) {
  ASSERT_EQ(start(), "");
  // A second database loaded by the same core stays empty; it does not even get the
  // _host_migrations table.
  load("sqlite:kelvara-profile-1234.db");
  EXPECT_EQ(names("sqlite:kelvara-profile-1234.db", "table"), Json::array());
}

TEST_F(MigrationsTest, ADatabaseWithEveryVersionRecordedAppliesNothing) {
  ASSERT_EQ(start(), "");
  // installed_on is part of the comparison, so a record deleted and written anew would show up
  // even if its version and checksum were the same.
  Json before = rows(kBase, "select version, installed_on, checksum from _host_migrations order by version");
  // The first core goes before the file is edited, so the next start opens the changed file
  // afresh.
  core.reset();
  // Were version 1 applied again, its CREATE INDEX IF NOT EXISTS would bring the index back.
  on_file(base_file(), "DROP INDEX idx_tasks_column;");
  ASSERT_EQ(start(), "");
  EXPECT_EQ(rows(kBase, "select count(*) as n from sqlite_master where name = 'idx_tasks_column'")[0]["n"], 0);
  EXPECT_EQ(rows(kBase, "select version, installed_on, checksum from _host_migrations order by version"), before);
  // Loading it again later finds everything recorded too.
  EXPECT_EQ(load(kBase), kBase);
}

TEST_F(MigrationsTest, AFailingMigrationStopsTheStartWithItsText) {
  // A file that has the colour column but no record of it: version 2 cannot add it again.
  on_file(base_file(),
          "CREATE TABLE board_columns (id TEXT PRIMARY KEY NOT NULL, project_id TEXT NOT NULL,"
          " name TEXT NOT NULL, position INTEGER NOT NULL, color TEXT);");
  // Version 1 accepts the board_columns table that is already there, so the first step to fail is
  // version 2, which adds a column the table has.
  EXPECT_EQ(start(),
            "migration 2 (add_column_colors) failed: error returned from database: (code: 1) duplicate "
            "column name: color");
  // Version 1 stays applied; version 2 left nothing behind.
  EXPECT_EQ(read_file(base_file(), "select version from _host_migrations"), "1;");
  // There is no icon column, which a complete run adds after color, so the start did not go on
  // past the failure.
  EXPECT_EQ(read_file(base_file(), "select name from pragma_table_info('board_columns')"),
            "id;project_id;name;position;color;");
  EXPECT_EQ(read_file(base_file(), "select name from sqlite_master where name = 'tasks'"), "tasks;");
}

// Each case starts cleanly, changes one record and expects the next start to refuse with exactly
// the given text. The cases are an altered checksum, a success flag of 0, and version 10 where the
// host knows nine.
TEST_F(MigrationsTest, TamperedRecordsStopTheStart) {
  struct Case {
    const char* tamper;
    const char* expected;
  };
  const Case cases[] = {
      {"UPDATE _host_migrations SET checksum = 'x' WHERE version = 3;",
       "migration 3 (create_task_checklist_items) was applied with a different SQL text (checksum mismatch)"},
      {"UPDATE _host_migrations SET success = 0 WHERE version = 5;",
       "migration 5 is recorded as failed; the database needs repair"},
      {"INSERT INTO _host_migrations (version, description, success, checksum, execution_time)"
       " VALUES (10, 'future', 1, '', 0);",
       "migration 10 was applied to this database but is unknown to this version of the application"},
  };
  for (const auto& c : cases) {
    // No core is alive here: before the first case none was built, and each later one follows a
    // start that is expected to fail and leave core null. The folder is removed so that one case's
    // change does not reach the next.
    std::filesystem::remove_all(config);
    ASSERT_EQ(start(), "");
    core.reset();
    on_file(base_file(), c.tamper);
    EXPECT_EQ(start(), c.expected) << c.tamper;
  }
}

// Two cores are built over the same new file at the same time. Both must succeed, and nine records
// in the end mean that neither added a version twice.
TEST_F(MigrationsTest, TwoStartsOnANewFileApplyEachVersionOnce) {
  std::string first, second;
  std::thread other([&] {
    // Builds its core directly instead of through start(), which would write the fixture's core
    // member from two threads. The second core is destroyed when the lambda returns.
    AppPaths paths;
    paths.config_dir = config;
    auto core2 = build_host_core(paths, second);
    if (!core2) return;
  });
  first = start();
  // second is written by the other thread, so it may be read only after the join.
  other.join();
  EXPECT_EQ(first, "");
  EXPECT_EQ(second, "");
  ASSERT_TRUE(core);
  EXPECT_EQ(versions().size(), 9u);
}

}  // namespace
}  // namespace kelvara

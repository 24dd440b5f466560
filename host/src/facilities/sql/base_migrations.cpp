/*
 * Holds the schema history of the base database as an ordered list of SQL texts. Later steps build
 * on earlier ones: 2, 3, 4, 5 and 6 need the tables of step 1, and step 8 alters a table from step
 * 7, so the order cannot change. The CREATE statements tolerate an object that already exists, but
 * ALTER TABLE ADD COLUMN does not and fails on a second run, so each step must be applied only
 * once.
 */
#include "facilities/sql/base_migrations.h"

namespace kelvara::sql {

// The list is built on the first call, which C++ makes thread-safe, and lives until the program
// ends, so callers may keep the reference.
const std::vector<Migration>& base_migrations() {
  // Line breaks and spaces inside the raw strings belong to the SQL text, so reindenting one
  // changes its checksum too. Columns added as NOT NULL carry a default because SQLite needs a
  // value for existing rows. Deleting a project cascades to its columns, tasks and checklist
  // items, whereas a subproject stays and loses its parent; SQLite does this only on connections
  // with foreign keys switched on. The position indexes are not unique, so two rows may share a
  // position.
  static const std::vector<Migration> list{
      {1, "create_workspace_tables", R"sql(CREATE TABLE IF NOT EXISTS projects (
  id TEXT PRIMARY KEY NOT NULL,
  name TEXT NOT NULL,
  description TEXT NOT NULL DEFAULT '',
  accent TEXT NOT NULL DEFAULT '#8A6A52',
  status TEXT NOT NULL DEFAULT 'active',
  created_at TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS board_columns (
  id TEXT PRIMARY KEY NOT NULL,
  project_id TEXT NOT NULL,
  name TEXT NOT NULL,
  position INTEGER NOT NULL,
  FOREIGN KEY (project_id) REFERENCES projects(id) ON DELETE CASCADE
);
CREATE TABLE IF NOT EXISTS tasks (
  id TEXT PRIMARY KEY NOT NULL,
  project_id TEXT NOT NULL,
  column_id TEXT NOT NULL,
  title TEXT NOT NULL,
  notes TEXT NOT NULL DEFAULT '',
  effort TEXT NOT NULL DEFAULT 'Focus',
  lane TEXT NOT NULL DEFAULT 'general',
  position INTEGER NOT NULL,
  start_date TEXT,
  due_date TEXT,
  created_at TEXT NOT NULL,
  FOREIGN KEY (project_id) REFERENCES projects(id) ON DELETE CASCADE,
  FOREIGN KEY (column_id) REFERENCES board_columns(id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS idx_board_columns_project ON board_columns(project_id, position);
CREATE INDEX IF NOT EXISTS idx_tasks_project ON tasks(project_id, position);
CREATE INDEX IF NOT EXISTS idx_tasks_column ON tasks(column_id, position);
)sql"},
      {2, "add_column_colors", R"sql(ALTER TABLE board_columns ADD COLUMN color TEXT NOT NULL DEFAULT '#5450ff';
)sql"},
      {3, "create_task_checklist_items", R"sql(CREATE TABLE IF NOT EXISTS task_checklist_items (
  id TEXT PRIMARY KEY NOT NULL,
  task_id TEXT NOT NULL,
  label TEXT NOT NULL,
  completed INTEGER NOT NULL DEFAULT 0,
  position INTEGER NOT NULL,
  created_at TEXT NOT NULL,
  FOREIGN KEY (task_id) REFERENCES tasks(id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS idx_checklist_task ON task_checklist_items(task_id, position);
)sql"},
      // The default icon is U+1F5C2 U+FE0F (card index dividers, emoji presentation).
      {4, "add_project_icons",
       "ALTER TABLE projects ADD COLUMN icon TEXT NOT NULL DEFAULT '\xF0\x9F\x97\x82\xEF\xB8\x8F';\n"},
      {5, "add_project_parent",
       R"sql(ALTER TABLE projects ADD COLUMN parent_project_id TEXT REFERENCES projects(id) ON DELETE SET NULL;
CREATE INDEX IF NOT EXISTS idx_projects_parent ON projects(parent_project_id, created_at);
)sql"},
      {6, "add_board_column_icons",
       R"sql(ALTER TABLE board_columns ADD COLUMN icon TEXT NOT NULL DEFAULT 'circle-solid';
)sql"},
      {7, "create_ai_chat_tables", R"sql(CREATE TABLE IF NOT EXISTS ai_sessions (
  id TEXT PRIMARY KEY NOT NULL,
  title TEXT,
  created_at TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS ai_messages (
  id TEXT PRIMARY KEY NOT NULL,
  session_id TEXT NOT NULL,
  role TEXT NOT NULL,
  content TEXT NOT NULL,
  created_at TEXT NOT NULL,
  FOREIGN KEY (session_id) REFERENCES ai_sessions(id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS idx_ai_messages_session ON ai_messages(session_id, created_at);
)sql"},
      {8, "add_ai_sessions_scope", R"sql(ALTER TABLE ai_sessions ADD COLUMN scope TEXT NOT NULL DEFAULT 'board';
CREATE INDEX IF NOT EXISTS idx_ai_sessions_scope ON ai_sessions(scope, created_at);
)sql"},
      {9, "create_exercises", R"sql(CREATE TABLE IF NOT EXISTS exercises (
  slug TEXT PRIMARY KEY NOT NULL,
  name_it TEXT NOT NULL DEFAULT '',
  name_en TEXT NOT NULL DEFAULT '',
  description_it TEXT NOT NULL DEFAULT '',
  description_en TEXT NOT NULL DEFAULT '',
  instructions_it TEXT NOT NULL DEFAULT '',
  instructions_en TEXT NOT NULL DEFAULT '',
  primary_muscle TEXT NOT NULL DEFAULT '',
  secondary_muscles TEXT NOT NULL DEFAULT '[]',
  equipment TEXT NOT NULL DEFAULT '[]',
  hevy_id TEXT NOT NULL DEFAULT '',
  type_code INTEGER NOT NULL DEFAULT 0
);
)sql"},
  };
  return list;
}

}  // namespace kelvara::sql

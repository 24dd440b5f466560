import type { SqlDatabase } from "../../../host";
import { nowIso } from "../../clock";
import { defaultColumnColor, defaultColumnIcon, defaultProjectIcon } from "../board-defaults";
import { addMissingColumns, readColumns } from "../columns";

const FOLDER_EMOJI = "\u{1F5C2}\u{FE0F}";
const EPOCH = "1970-01-01T00:00:00.000Z";

const CREATE_PROJECTS = `CREATE TABLE IF NOT EXISTS projects (
  id TEXT PRIMARY KEY NOT NULL,
  name TEXT NOT NULL,
  description TEXT NOT NULL DEFAULT '',
  show_in_all_workspaces INTEGER NOT NULL DEFAULT 1,
  accent TEXT NOT NULL DEFAULT '#6d7d63',
  icon TEXT NOT NULL DEFAULT '${FOLDER_EMOJI}',
  status TEXT NOT NULL DEFAULT 'active',
  parent_project_id TEXT REFERENCES projects(id) ON DELETE SET NULL,
  created_at TEXT NOT NULL
)`;

const CREATE_BOARD_COLUMNS = `CREATE TABLE IF NOT EXISTS board_columns (
  id TEXT PRIMARY KEY NOT NULL,
  project_id TEXT NOT NULL,
  name TEXT NOT NULL,
  color TEXT NOT NULL DEFAULT '#5450ff',
  icon TEXT NOT NULL DEFAULT 'circle-solid',
  position INTEGER NOT NULL DEFAULT 0,
  updated_at TEXT DEFAULT NULL,
  FOREIGN KEY (project_id) REFERENCES projects(id) ON DELETE CASCADE
)`;

const CREATE_TASKS = `CREATE TABLE IF NOT EXISTS tasks (
  id TEXT PRIMARY KEY NOT NULL,
  project_id TEXT NOT NULL,
  column_id TEXT NOT NULL,
  title TEXT NOT NULL,
  notes TEXT NOT NULL DEFAULT '',
  effort TEXT NOT NULL DEFAULT 'Nessuna',
  lane TEXT NOT NULL DEFAULT 'general',
  position INTEGER NOT NULL DEFAULT 0,
  start_date TEXT,
  due_date TEXT,
  timeline_color TEXT DEFAULT NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL DEFAULT '${EPOCH}',
  FOREIGN KEY (project_id) REFERENCES projects(id) ON DELETE CASCADE,
  FOREIGN KEY (column_id) REFERENCES board_columns(id) ON DELETE CASCADE
)`;

const CREATE_CHECKLIST = `CREATE TABLE IF NOT EXISTS task_checklist_items (
  id TEXT PRIMARY KEY NOT NULL,
  task_id TEXT NOT NULL,
  label TEXT NOT NULL,
  completed INTEGER NOT NULL DEFAULT 0,
  due_date TEXT DEFAULT NULL,
  position INTEGER NOT NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT DEFAULT NULL,
  FOREIGN KEY (task_id) REFERENCES tasks(id) ON DELETE CASCADE
)`;

async function restyleColumns(database: SqlDatabase, column: "color" | "icon"): Promise<void> {
  const pick = column === "color" ? defaultColumnColor : defaultColumnIcon;
  const rows = await database.select<{ id: string; name: string; position: number }>(
    "SELECT id, name, position FROM board_columns ORDER BY project_id, position",
  );
  for (const row of rows) {
    await database.execute(`UPDATE board_columns SET ${column} = $1 WHERE id = $2`, [pick(row.name, row.position), row.id]);
  }
}

async function iconProjects(database: SqlDatabase): Promise<void> {
  const rows = await database.select<{ id: string; name: string }>("SELECT id, name FROM projects ORDER BY created_at DESC");
  for (const [index, row] of rows.entries()) {
    await database.execute("UPDATE projects SET icon = $1 WHERE id = $2", [defaultProjectIcon(row.name, index), row.id]);
  }
}

export async function createBoardTables(database: SqlDatabase): Promise<void> {
  await database.execute(CREATE_PROJECTS);
  await database.execute(CREATE_BOARD_COLUMNS);
  await addMissingColumns(database, "board_columns", [
    {
      name: "updated_at",
      definition: "TEXT DEFAULT NULL",
      repair: (db) => db.execute("UPDATE board_columns SET updated_at = $1 WHERE updated_at IS NULL", [nowIso()]),
    },
  ]);
  await database.execute(CREATE_TASKS);

  const [columnColumns, projectColumns, taskColumns] = [
    await readColumns(database, "board_columns"),
    await readColumns(database, "projects"),
    await readColumns(database, "tasks"),
  ];
  await addMissingColumns(
    database,
    "board_columns",
    [
      { name: "color", definition: "TEXT NOT NULL DEFAULT '#5450ff'", repair: (db) => restyleColumns(db, "color") },
      { name: "icon", definition: "TEXT NOT NULL DEFAULT 'circle-solid'", repair: (db) => restyleColumns(db, "icon") },
    ],
    columnColumns,
  );
  await addMissingColumns(
    database,
    "projects",
    [
      { name: "icon", definition: `TEXT NOT NULL DEFAULT '${FOLDER_EMOJI}'`, repair: iconProjects },
      { name: "accent", definition: "TEXT NOT NULL DEFAULT '#6d7d63'" },
      { name: "parent_project_id", definition: "TEXT REFERENCES projects(id) ON DELETE SET NULL" },
      { name: "show_in_all_workspaces", definition: "INTEGER NOT NULL DEFAULT 1" },
      // The change time sync compares: a rename or a new colour moves it, the creation time never does.
      {
        name: "updated_at",
        definition: "TEXT DEFAULT NULL",
        repair: (db) => db.execute("UPDATE projects SET updated_at = created_at WHERE updated_at IS NULL"),
      },
    ],
    projectColumns,
  );
  await addMissingColumns(
    database,
    "tasks",
    [
      { name: "timeline_color", definition: "TEXT DEFAULT NULL" },
      {
        name: "updated_at",
        definition: `TEXT NOT NULL DEFAULT '${EPOCH}'`,
        repair: (db) =>
          db.execute("UPDATE tasks SET updated_at = COALESCE(created_at, $1) WHERE updated_at = $2", [nowIso(), EPOCH]),
      },
    ],
    taskColumns,
  );
  await database.execute("CREATE INDEX IF NOT EXISTS idx_projects_parent ON projects(parent_project_id, created_at)");

  await database.execute(CREATE_CHECKLIST);
  await addMissingColumns(database, "task_checklist_items", [
    { name: "due_date", definition: "TEXT DEFAULT NULL" },
    {
      name: "updated_at",
      definition: "TEXT DEFAULT NULL",
      repair: (db) =>
        db.execute("UPDATE task_checklist_items SET updated_at = COALESCE(created_at, $1) WHERE updated_at IS NULL", [nowIso()]),
    },
  ]);
  await database.execute("CREATE INDEX IF NOT EXISTS idx_checklist_task ON task_checklist_items(task_id, position)");
}

import type { SqlDatabase } from "../../../host";
import { nowIso } from "../../clock";
import { insertRowsIntoEmpty, runStatements, tableIsEmpty } from "../columns";

export const DEFAULT_TIME_DURNIX_ACTIVITIES: readonly { id: string; name: string; color: string }[] = [
  { id: "00000000-0000-4000-8000-000000000301", name: "Lavoro", color: "#8ad8a8" },
  { id: "00000000-0000-4000-8000-000000000302", name: "Studio", color: "#7be1ff" },
];

const STATEMENTS = [
  `CREATE TABLE IF NOT EXISTS time_durnix_activities (
  id TEXT PRIMARY KEY NOT NULL,
  name TEXT NOT NULL COLLATE NOCASE UNIQUE,
  color TEXT NOT NULL,
  position INTEGER NOT NULL,
  archived INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`,
  `CREATE TABLE IF NOT EXISTS time_durnix_blocks (
  id TEXT PRIMARY KEY NOT NULL,
  activity_id TEXT NOT NULL,
  date TEXT NOT NULL,
  started_at TEXT NOT NULL,
  ended_at TEXT NOT NULL,
  note TEXT NOT NULL DEFAULT '',
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`,
  "CREATE INDEX IF NOT EXISTS idx_time_durnix_blocks_date ON time_durnix_blocks(date, started_at)",
  "CREATE INDEX IF NOT EXISTS idx_time_durnix_blocks_activity ON time_durnix_blocks(activity_id, date)",
];

export async function createTimeTrackerTables(database: SqlDatabase): Promise<void> {
  await runStatements(database, STATEMENTS);
  if (!(await tableIsEmpty(database, "time_durnix_activities"))) return;
  const now = nowIso();
  await insertRowsIntoEmpty(
    database,
    "time_durnix_activities",
    ["id", "name", "color", "position", "archived", "created_at", "updated_at"],
    DEFAULT_TIME_DURNIX_ACTIVITIES.map((activity, position) => [activity.id, activity.name, activity.color, position, 0, now, now]),
  );
}

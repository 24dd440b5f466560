import type { SqlDatabase } from "../../../host";
import { addMissingColumns, runStatements } from "../columns";

const STATEMENTS = [
  `CREATE TABLE IF NOT EXISTS sync_deletions (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  table_name TEXT NOT NULL,
  row_id TEXT NOT NULL,
  deleted_at TEXT NOT NULL
)`,
  "CREATE UNIQUE INDEX IF NOT EXISTS idx_sync_deletions_unique ON sync_deletions(table_name, row_id)",
  `CREATE TABLE IF NOT EXISTS sync_history (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  synced_at TEXT NOT NULL,
  module TEXT NOT NULL,
  pushed INTEGER NOT NULL DEFAULT 0,
  pulled INTEGER NOT NULL DEFAULT 0,
  deleted INTEGER NOT NULL DEFAULT 0,
  error TEXT,
  details TEXT NOT NULL DEFAULT '[]'
)`,
];

export async function createSyncTables(database: SqlDatabase): Promise<void> {
  await runStatements(database, STATEMENTS);
  await addMissingColumns(database, "sync_history", [{ name: "details", definition: "TEXT NOT NULL DEFAULT '[]'" }]);
}

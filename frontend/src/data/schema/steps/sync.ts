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
  // The change log: one entry per synchronised row changed or deleted here and not yet
  // confirmed by the service. A change takes a new number, so what a push sent is told apart
  // from what changed while it ran, whatever the clock says.
  `CREATE TABLE IF NOT EXISTS sync_changes (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  table_name TEXT NOT NULL,
  row_id TEXT NOT NULL
)`,
  "CREATE UNIQUE INDEX IF NOT EXISTS idx_sync_changes_row ON sync_changes(table_name, row_id)",
  // The sync's own bookkeeping (the service's pull cursor, rows to read again), written in
  // the same transactions as the rows it concerns; the key "applying" is there only while
  // the sync writes what it received, so those writes are not logged as changes.
  `CREATE TABLE IF NOT EXISTS sync_state (
  key TEXT PRIMARY KEY NOT NULL,
  value TEXT NOT NULL
)`,
];

export async function createSyncTables(database: SqlDatabase): Promise<void> {
  await runStatements(database, STATEMENTS);
  await addMissingColumns(database, "sync_history", [{ name: "details", definition: "TEXT NOT NULL DEFAULT '[]'" }]);
}

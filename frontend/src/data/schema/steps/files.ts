import type { SqlDatabase } from "../../../host";
import { runStatements, tableIsEmpty } from "../columns";
import { seedFileDevices } from "../seeds/file-seeds";

const STATEMENTS = [
  `CREATE TABLE IF NOT EXISTS file_devices (
  id TEXT PRIMARY KEY NOT NULL,
  name TEXT NOT NULL,
  type TEXT NOT NULL,
  color TEXT NOT NULL DEFAULT '#7f8da3',
  notes TEXT NOT NULL DEFAULT '',
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`,
  `CREATE TABLE IF NOT EXISTS file_folders (
  id TEXT PRIMARY KEY NOT NULL,
  parent_id TEXT REFERENCES file_folders(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  primary_device_id TEXT NOT NULL REFERENCES file_devices(id) ON DELETE CASCADE,
  path TEXT NOT NULL DEFAULT '',
  last_modified_at TEXT,
  notes TEXT NOT NULL DEFAULT '',
  tags TEXT NOT NULL DEFAULT '[]',
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`,
  `CREATE TABLE IF NOT EXISTS file_backups (
  id TEXT PRIMARY KEY NOT NULL,
  folder_id TEXT NOT NULL REFERENCES file_folders(id) ON DELETE CASCADE,
  destination_device_id TEXT NOT NULL REFERENCES file_devices(id) ON DELETE CASCADE,
  backup_type TEXT NOT NULL,
  method TEXT NOT NULL,
  path TEXT NOT NULL DEFAULT '',
  last_backup_at TEXT,
  notes TEXT NOT NULL DEFAULT '',
  status TEXT NOT NULL DEFAULT 'needs_update',
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`,
];

export async function createFileTables(database: SqlDatabase): Promise<void> {
  await runStatements(database, STATEMENTS);
  if (await tableIsEmpty(database, "file_devices")) await seedFileDevices(database);
}

// The files module's tables: devices, tracked folders and their backup copies. These tables
// are not synchronised, so deletes write no deletion record.
import { nowIso, openRepositoryDatabase } from "../data";
import { newId, trimmedOr, trimmedOrNull } from "../data/repository-helpers";
import type { SqlValue } from "../host";
import {
  AUTOMATIC_METHODS,
  DEFAULT_DEVICE_COLOR,
  normalizeBackupMethod,
  normalizeBackupStatus,
  normalizeBackupType,
  normalizeDeviceType,
  parseStringList,
  type FileBackup,
  type FileDevice,
  type FileFolder,
  type FilesData,
} from "./types";
import { hexColorOr } from "../data/color";

type Row = Record<string, SqlValue>;
const text = (value: SqlValue | undefined): string => (typeof value === "string" ? value : typeof value === "number" ? String(value) : "");
const textOrNull = (value: SqlValue | undefined): string | null => (typeof value === "string" ? value : null);

export interface FileDeviceInput {
  id?: string | null;
  name: string;
  type: string;
  color?: string;
  notes?: string;
}

export interface FileFolderInput {
  id?: string | null;
  parentId?: string | null;
  name: string;
  primaryDeviceId: string;
  path?: string;
  lastModifiedAt?: string | null;
  notes?: string;
  tags?: readonly string[];
}

export interface FileBackupInput {
  id?: string | null;
  folderId: string;
  destinationDeviceId: string;
  backupType: string;
  method: string;
  path?: string;
  lastBackupAt?: string | null;
  notes?: string;
  status: string;
}

function deviceFromRow(row: Row): FileDevice {
  return {
    id: text(row.id),
    name: text(row.name),
    type: normalizeDeviceType(row.type),
    color: hexColorOr(row.color, DEFAULT_DEVICE_COLOR),
    notes: text(row.notes),
    createdAt: text(row.created_at),
    updatedAt: text(row.updated_at),
  };
}

function folderFromRow(row: Row): FileFolder {
  return {
    id: text(row.id),
    parentId: textOrNull(row.parent_id),
    name: text(row.name),
    primaryDeviceId: text(row.primary_device_id),
    path: text(row.path),
    lastModifiedAt: textOrNull(row.last_modified_at),
    notes: text(row.notes),
    tags: parseStringList(row.tags),
    createdAt: text(row.created_at),
    updatedAt: text(row.updated_at),
  };
}

function backupFromRow(row: Row): FileBackup {
  return {
    id: text(row.id),
    folderId: text(row.folder_id),
    destinationDeviceId: text(row.destination_device_id),
    backupType: normalizeBackupType(row.backup_type),
    method: normalizeBackupMethod(row.method),
    path: text(row.path),
    lastBackupAt: textOrNull(row.last_backup_at),
    notes: text(row.notes),
    status: normalizeBackupStatus(row.status),
    createdAt: text(row.created_at),
    updatedAt: text(row.updated_at),
  };
}

export async function loadFilesData(): Promise<FilesData> {
  const database = await openRepositoryDatabase();
  const [devices, folders, backups] = await Promise.all([
    database.select<Row>("SELECT * FROM file_devices ORDER BY name COLLATE NOCASE"),
    database.select<Row>("SELECT * FROM file_folders ORDER BY parent_id IS NOT NULL, name COLLATE NOCASE"),
    database.select<Row>("SELECT * FROM file_backups ORDER BY updated_at DESC"),
  ]);
  return { devices: devices.map(deviceFromRow), folders: folders.map(folderFromRow), backups: backups.map(backupFromRow) };
}

/** One INSERT of every column that updates all but id and created_at on a conflict; keeps created_at. */
async function upsert(table: string, columns: readonly string[], values: readonly SqlValue[]): Promise<void> {
  const database = await openRepositoryDatabase();
  const all = ["id", ...columns, "created_at", "updated_at"];
  const n = columns.length;
  const placeholders = [
    "$1",
    ...columns.map((_, i) => `$${i + 2}`),
    `COALESCE((SELECT created_at FROM ${table} WHERE id = $1), $${n + 2})`,
    `$${n + 2}`,
  ];
  const updates = [...columns, "updated_at"].map((column) => `${column} = excluded.${column}`);
  await database.execute(
    `INSERT INTO ${table} (${all.join(", ")}) VALUES (${placeholders.join(", ")}) ON CONFLICT(id) DO UPDATE SET ${updates.join(", ")}`,
    [...values, nowIso()],
  );
}

export async function saveFileDevice(device: FileDeviceInput): Promise<string> {
  const id = newId(device.id);
  await upsert(
    "file_devices",
    ["name", "type", "color", "notes"],
    [id, device.name.trim(), normalizeDeviceType(device.type), trimmedOr(device.color, DEFAULT_DEVICE_COLOR), (device.notes ?? "").trim()],
  );
  return id;
}

export async function deleteFileDevice(id: string): Promise<void> {
  const database = await openRepositoryDatabase();
  await database.execute("DELETE FROM file_devices WHERE id = $1", [id]);
}

export async function saveFileFolder(folder: FileFolderInput): Promise<string> {
  const id = newId(folder.id);
  const tags = (folder.tags ?? []).map((tag) => tag.trim()).filter((tag) => tag !== "");
  await upsert(
    "file_folders",
    ["parent_id", "name", "primary_device_id", "path", "last_modified_at", "notes", "tags"],
    [
      id,
      trimmedOrNull(folder.parentId),
      folder.name.trim(),
      folder.primaryDeviceId,
      (folder.path ?? "").trim(),
      folder.lastModifiedAt || null,
      (folder.notes ?? "").trim(),
      JSON.stringify(tags),
    ],
  );
  return id;
}

export async function deleteFileFolder(id: string): Promise<void> {
  const database = await openRepositoryDatabase();
  await database.execute("DELETE FROM file_folders WHERE id = $1", [id]);
}

export async function saveFileBackup(backup: FileBackupInput): Promise<string> {
  const id = newId(backup.id);
  await upsert(
    "file_backups",
    ["folder_id", "destination_device_id", "backup_type", "method", "path", "last_backup_at", "notes", "status"],
    [
      id,
      backup.folderId,
      backup.destinationDeviceId,
      normalizeBackupType(backup.backupType),
      normalizeBackupMethod(backup.method),
      (backup.path ?? "").trim(),
      backup.lastBackupAt || null,
      (backup.notes ?? "").trim(),
      normalizeBackupStatus(backup.status),
    ],
  );
  return id;
}

export async function deleteFileBackup(id: string): Promise<void> {
  const database = await openRepositoryDatabase();
  await database.execute("DELETE FROM file_backups WHERE id = $1", [id]);
}

const AUTOMATIC_LIST = AUTOMATIC_METHODS.map((method) => `'${method}'`).join(", ");

// The folder's own backups and the full backups of its ancestors. The walk up keeps the
// ids it has seen, so a cycle of parents ends it.
const AFFECTED_BACKUPS = `
  WITH RECURSIVE ancestors(id, seen) AS (
    SELECT parent_id, '|' || $1 || '|' FROM file_folders WHERE id = $1 AND parent_id IS NOT NULL
    UNION
    SELECT f.parent_id, a.seen || a.id || '|' FROM file_folders f JOIN ancestors a ON f.id = a.id
    WHERE f.parent_id IS NOT NULL AND instr(a.seen, '|' || a.id || '|') = 0
  )
  SELECT id FROM file_backups WHERE folder_id = $1
     OR (backup_type IN ('Completo', 'completo')
         AND folder_id IN (SELECT id FROM ancestors WHERE id <> $1 AND instr(seen, '|' || id || '|') = 0))`;

/** The user declares that a folder changed: its manual backups need updating, automatic ones are current. */
export async function markFolderModified(folderId: string): Promise<void> {
  const database = await openRepositoryDatabase();
  const now = nowIso();
  await database.execute("UPDATE file_folders SET last_modified_at = $2, updated_at = $2 WHERE id = $1", [folderId, now]);
  await database.execute(
    `UPDATE file_backups SET status = 'needs_update', updated_at = $2
     WHERE id IN (${AFFECTED_BACKUPS}) AND method NOT IN (${AUTOMATIC_LIST})`,
    [folderId, now],
  );
  await database.execute(
    `UPDATE file_backups SET status = 'updated', last_backup_at = $2, updated_at = $2
     WHERE id IN (${AFFECTED_BACKUPS}) AND method IN (${AUTOMATIC_LIST})`,
    [folderId, now],
  );
}

export async function markBackupUpdated(backupId: string): Promise<void> {
  const database = await openRepositoryDatabase();
  const now = nowIso();
  await database.execute("UPDATE file_backups SET status = 'updated', last_backup_at = $2, updated_at = $2 WHERE id = $1", [
    backupId,
    now,
  ]);
}

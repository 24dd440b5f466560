// The engine's SQL on the active database: rows and deletion records to push, remote rows and
// tombstones to apply, and the sync history. Table and column names come only from the
// descriptors and the tables' own column lists; values are always bound.
import type { SqlDatabase, SqlValue } from "../../../host";
import type { SyncTable } from "./descriptors";

export interface SyncDeletion {
  tableName: string;
  rowId: string;
  deletedAt: string;
}

const VIRTUAL_INVESTMENT_ACCOUNTS = new Set(["__wallet-investments-account", "__investments__"]);
const FIXED_HABITS = new Set(["didWorkout", "readBook", "stepsOver8000"]);
const DELETABLE_DEFAULT_HABITS = new Set(["skincare", "meditation", "supplements", "avoidedReels"]);

export const quoteName = (name: string) => `"${name.replace(/"/g, '""')}"`;

interface ColumnInfo {
  names: Set<string>;
  /** The primary-key column (the first marked one), else "id" when present, else null. */
  key: string | null;
}

const columnCache = new WeakMap<SqlDatabase, Map<string, Promise<ColumnInfo>>>();

/** The table's columns as SQLite reports them (cached per database handle). */
export function tableColumns(database: SqlDatabase, table: string): Promise<ColumnInfo> {
  let tables = columnCache.get(database);
  if (!tables) columnCache.set(database, (tables = new Map<string, Promise<ColumnInfo>>()));
  let info = tables.get(table);
  if (!info) {
    info = database.select<{ name: string; pk: number }>(`PRAGMA table_info(${quoteName(table)})`).then((rows) => {
      const keyed = rows.filter((row) => row.pk > 0).sort((a, b) => a.pk - b.pk)[0]?.name;
      const names = new Set(rows.map((row) => row.name));
      return { names, key: keyed ?? (names.has("id") ? "id" : null) };
    });
    info.catch(() => tables.delete(table));
    tables.set(table, info);
  }
  return info;
}

/**
 * The rows to push: with `since`, those whose change time is at or after it; only rows at or
 * after the cut-off date (dated tables) that pass the filter. Catalog rows lose `image_urls`.
 */
export async function selectChangedRows(database: SqlDatabase, table: SyncTable, since: string | null, cutoff: string): Promise<Record<string, unknown>[]> {
  const conditions: string[] = [];
  const values: SqlValue[] = [];
  if (since !== null) {
    if (!table.delta) return [];
    values.push(since);
    conditions.push(`(${table.delta}) >= $${values.length}`);
  }
  if (table.cutoff) {
    values.push(cutoff);
    conditions.push(`(${table.cutoff}) >= $${values.length}`);
  }
  if (table.filter) conditions.push(`(${table.filter})`);
  const where = conditions.length ? ` WHERE ${conditions.join(" AND ")}` : "";
  const rows = await database.select<Record<string, unknown>>(`SELECT * FROM ${quoteName(table.table)}${where}`, values);
  if (table.table === "workout_exercise_catalog") for (const row of rows) delete row.image_urls;
  return rows;
}

export async function selectSyncDeletions(database: SqlDatabase, since: string | null): Promise<SyncDeletion[]> {
  const rows = await database.select<{ table_name: string; row_id: string; deleted_at: string }>(
    `SELECT table_name, row_id, deleted_at FROM sync_deletions${since === null ? "" : " WHERE deleted_at >= $1"} ORDER BY id`,
    since === null ? [] : [since],
  );
  return rows.map((row) => ({ tableName: row.table_name, rowId: String(row.row_id), deletedAt: row.deleted_at }));
}

export async function rowExists(database: SqlDatabase, table: string, keyColumn: string, value: string): Promise<boolean> {
  const rows = await database.select(`SELECT 1 AS found FROM ${quoteName(table)} WHERE ${quoteName(keyColumn)} = $1 LIMIT 1`, [value]);
  return rows.length > 0;
}

/** A key or change-time value as text; a missing one is the empty text. */
export const asText = (value: unknown): string =>
  typeof value === "string" ? value : typeof value === "number" || typeof value === "boolean" || typeof value === "bigint" ? String(value) : "";

/**
 * Inserts or updates a pulled row unless the local row is as new or newer (change times
 * compared as texts, a missing one as the empty text): one statement, so a pass can send
 * its rows without waiting for each.
 */
export async function applyRemoteRow(database: SqlDatabase, table: SyncTable, row: Record<string, unknown>): Promise<"imported" | "skipped"> {
  const keyValue = row[table.key];
  if (table.table === "wallet_accounts" && VIRTUAL_INVESTMENT_ACCOUNTS.has(asText(keyValue))) return "skipped";
  const { names } = await tableColumns(database, table.table);
  const fields = Object.keys(row);
  const unknown = fields.find((field) => !names.has(field));
  if (unknown !== undefined) throw new Error(`la colonna ${unknown} non esiste in ${table.table}`);
  const values = fields.map((field) => row[field] as SqlValue);
  const columns = fields.map(quoteName).join(", ");
  const placeholders = fields.map((_, i) => `$${i + 1}`).join(", ");
  const updates = fields.filter((field) => field !== table.key).map((field) => `${quoteName(field)} = excluded.${quoteName(field)}`);
  let conflict = "DO NOTHING";
  if (updates.length) {
    conflict = `DO UPDATE SET ${updates.join(", ")}`;
    if (table.updatedAt) {
      values.push(asText(row[table.updatedAt]));
      conflict += ` WHERE $${values.length} > COALESCE(CAST(${quoteName(table.table)}.${quoteName(table.updatedAt)} AS TEXT), '')`;
    }
  }
  const { rowsAffected } = await database.execute(
    `INSERT INTO ${quoteName(table.table)} (${columns}) VALUES (${placeholders}) ON CONFLICT(${quoteName(table.key)}) ${conflict}`,
    values,
  );
  return rowsAffected > 0 ? "imported" : "skipped";
}

/**
 * Deletes the local row of a remote deletion ("applied" when a row went); never writes a
 * deletion record of its own.
 */
export async function applyRemoteTombstone(database: SqlDatabase, table: string, rowId: string, deletedAt: string): Promise<"applied" | "skipped"> {
  const newer = await database.select(
    "SELECT 1 AS found FROM sync_deletions WHERE table_name = $1 AND row_id = $2 AND deleted_at >= $3 LIMIT 1",
    [table, rowId, deletedAt],
  );
  if (newer.length > 0) return "skipped";
  if (table === "tracker_habit_preferences") {
    if (FIXED_HABITS.has(rowId)) return "skipped";
    if (DELETABLE_DEFAULT_HABITS.has(rowId))
      await database.execute(
        "INSERT INTO tracker_deleted_default_habits (habit_key, deleted_at) VALUES ($1, $2) ON CONFLICT(habit_key) DO UPDATE SET deleted_at = excluded.deleted_at",
        [rowId, deletedAt],
      );
  }
  const { key } = await tableColumns(database, table);
  const column = key ? quoteName(key) : "rowid";
  const { rowsAffected } = await database.execute(`DELETE FROM ${quoteName(table)} WHERE ${column} = $1`, [rowId]);
  return rowsAffected > 0 ? "applied" : "skipped";
}

// The engine's SQL on the active database: rows and deletion records to push, remote rows and
// tombstones to apply, and the sync history. Table and column names come only from the
// descriptors and the tables' own column lists; values are always bound.
import type { SqlDatabase, SqlStatement, SqlValue } from "../../../host";
import type { LocalState } from "./localState";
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

const IN_LIST = "IN (SELECT value FROM json_each($1))";

/**
 * Every row of the table to push (a full upload): only rows at or after the cut-off date
 * (dated tables) that pass the filter. With `keys`, only the rows of those keys; with
 * `leaveOut`, none of those keys. Catalog rows lose `image_urls`.
 */
export async function selectChangedRows(
  database: SqlDatabase,
  table: SyncTable,
  keys: readonly string[] | null,
  cutoff: string,
  leaveOut: readonly string[] = [],
): Promise<Record<string, unknown>[]> {
  const conditions: string[] = [];
  const values: SqlValue[] = [];
  const keyColumn = `${quoteName(table.table)}.${quoteName(table.key)}`;
  if (keys !== null) {
    if (keys.length === 0) return [];
    values.push(JSON.stringify(keys));
    conditions.push(`${keyColumn} ${IN_LIST}`);
  }
  if (leaveOut.length > 0) {
    values.push(JSON.stringify(leaveOut));
    conditions.push(`${keyColumn} NOT IN (SELECT value FROM json_each($${values.length}))`);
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

/**
 * The deletion records of a table whose row is not here (again), oldest first; with `keys`,
 * only those of the keys.
 */
export async function selectSyncDeletions(database: SqlDatabase, table: SyncTable, keys: readonly string[] | null): Promise<SyncDeletion[]> {
  if (keys !== null && keys.length === 0) return [];
  const values: SqlValue[] = [table.table];
  if (keys !== null) values.push(JSON.stringify(keys));
  const rows = await database.select<{ row_id: string; deleted_at: string }>(
    `SELECT d.row_id, d.deleted_at FROM sync_deletions d
     WHERE d.table_name = $1${keys === null ? "" : " AND d.row_id IN (SELECT value FROM json_each($2))"}
       AND NOT EXISTS (SELECT 1 FROM ${quoteName(table.table)} x WHERE x.${quoteName(table.key)} = d.row_id)
     ORDER BY d.id`,
    values,
  );
  return rows.map((row) => ({ tableName: table.table, rowId: String(row.row_id), deletedAt: row.deleted_at }));
}

export async function rowExists(database: SqlDatabase, table: string, keyColumn: string, value: string): Promise<boolean> {
  const rows = await database.select(`SELECT 1 AS found FROM ${quoteName(table)} WHERE ${quoteName(keyColumn)} = $1 LIMIT 1`, [value]);
  return rows.length > 0;
}

/** A key or change-time value as text; a missing one is the empty text. */
export const asText = (value: unknown): string =>
  typeof value === "string" ? value : typeof value === "number" || typeof value === "boolean" || typeof value === "bigint" ? String(value) : "";

/** What this device holds of the given rows of a table: the row, its deletion record, an unsent change. */
export async function readLocalStates(database: SqlDatabase, table: SyncTable, rowIds: readonly string[]): Promise<Map<string, LocalState>> {
  const states = new Map<string, LocalState>(rowIds.map((rowId) => [rowId, { row: null, deletedAt: null, pending: false }]));
  if (rowIds.length === 0) return states;
  const list = JSON.stringify([...states.keys()]);
  const [rows, deletions, pending] = await Promise.all([
    database.select<Record<string, unknown>>(`SELECT * FROM ${quoteName(table.table)} WHERE ${quoteName(table.key)} ${IN_LIST}`, [list]),
    database.select<{ row_id: string; deleted_at: string }>(`SELECT row_id, deleted_at FROM sync_deletions WHERE row_id ${IN_LIST} AND table_name = $2`, [list, table.table]),
    database.select<{ row_id: string }>(`SELECT row_id FROM sync_changes WHERE row_id ${IN_LIST} AND table_name = $2`, [list, table.table]),
  ]);
  for (const row of rows) {
    const state = states.get(asText(row[table.key]));
    if (state) state.row = row;
  }
  for (const deletion of deletions) {
    const state = states.get(String(deletion.row_id));
    if (state) state.deletedAt = deletion.deleted_at;
  }
  for (const entry of pending) {
    const state = states.get(String(entry.row_id));
    if (state) state.pending = true;
  }
  return states;
}

/**
 * The statement that writes a pulled row: inserted, or every field it carries replaced; null
 * for a row never written (virtual investment accounts). Each field must be a column of the
 * table; a row naming another one fails.
 */
export async function remoteRowStatement(database: SqlDatabase, table: SyncTable, row: Record<string, unknown>): Promise<SqlStatement | null> {
  const keyValue = row[table.key];
  if (table.table === "wallet_accounts" && VIRTUAL_INVESTMENT_ACCOUNTS.has(asText(keyValue))) return null;
  const { names } = await tableColumns(database, table.table);
  const fields = Object.keys(row);
  const unknown = fields.find((field) => !names.has(field));
  if (unknown !== undefined) throw new Error(`la colonna ${unknown} non esiste in ${table.table}`);
  return { query: upsertText(table, fields), values: fields.map((field) => row[field] as SqlValue) };
}

// The rows of one table mostly carry the same fields: their statement's text is made once.
const upsertTexts = new Map<string, string>();

function upsertText(table: SyncTable, fields: readonly string[]): string {
  const shape = `${table.table}\u0000${table.key}\u0000${fields.join("\u0000")}`;
  let text = upsertTexts.get(shape);
  if (text === undefined) {
    const columns = fields.map(quoteName).join(", ");
    const placeholders = fields.map((_, i) => `$${i + 1}`).join(", ");
    const updates = fields.filter((field) => field !== table.key).map((field) => `${quoteName(field)} = excluded.${quoteName(field)}`);
    const conflict = updates.length ? `DO UPDATE SET ${updates.join(", ")}` : "DO NOTHING";
    text = `INSERT INTO ${quoteName(table.table)} (${columns}) VALUES (${placeholders}) ON CONFLICT(${quoteName(table.key)}) ${conflict}`;
    if (upsertTexts.size >= 256) upsertTexts.clear();
    upsertTexts.set(shape, text);
  }
  return text;
}

/** Writes a pulled row on its own (see remoteRowStatement). */
export async function applyRemoteRow(database: SqlDatabase, table: SyncTable, row: Record<string, unknown>): Promise<"imported" | "skipped"> {
  const statement = await remoteRowStatement(database, table, row);
  if (!statement) return "skipped";
  await database.execute(statement.query, statement.values);
  return "imported";
}

/**
 * The statements that delete the local row of a remote deletion that won, the deletion
 * last (its count of rows says whether one went); none when the row is never deleted. No
 * deletion record of this device's own is written.
 */
export async function remoteTombstoneStatements(database: SqlDatabase, table: string, rowId: string, deletedAt: string): Promise<SqlStatement[]> {
  const statements: SqlStatement[] = [];
  if (table === "tracker_habit_preferences") {
    if (FIXED_HABITS.has(rowId)) return [];
    if (DELETABLE_DEFAULT_HABITS.has(rowId))
      statements.push({
        query: "INSERT INTO tracker_deleted_default_habits (habit_key, deleted_at) VALUES ($1, $2) ON CONFLICT(habit_key) DO UPDATE SET deleted_at = excluded.deleted_at",
        values: [rowId, deletedAt],
      });
  }
  const { key } = await tableColumns(database, table);
  const column = key ? quoteName(key) : "rowid";
  statements.push({ query: `DELETE FROM ${quoteName(table)} WHERE ${column} = $1`, values: [rowId] });
  return statements;
}

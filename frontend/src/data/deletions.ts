import type { SqlDatabase, SqlValue } from "../host";
import { nowIso } from "./clock";

// Deletion records tell the sync which synchronised rows were deleted here. A
// repository writes them right before its delete: a failed record leaves the row.

// Pushed records are kept this long before the sync may purge them.
export const DELETION_RECORD_RETENTION_DAYS = 30;

const RECORDS_PER_STATEMENT = 300;

const UPSERT_TAIL = " ON CONFLICT(table_name, row_id) DO UPDATE SET deleted_at = excluded.deleted_at";

export async function recordDeletion(database: SqlDatabase, table: string, rowId: string, deletedAt = nowIso()): Promise<void> {
  await database.execute(
    `INSERT INTO sync_deletions (table_name, row_id, deleted_at) VALUES ($1, $2, $3)${UPSERT_TAIL}`,
    [table, rowId, deletedAt],
  );
}

// Records every distinct non-empty trimmed id with one common time stamp.
export async function recordDeletions(database: SqlDatabase, table: string, ids: readonly string[]): Promise<void> {
  const unique = [...new Set(ids.map((id) => id.trim()).filter((id) => id !== ""))];
  if (unique.length === 0) return;
  const deletedAt = nowIso();
  for (let start = 0; start < unique.length; start += RECORDS_PER_STATEMENT) {
    const chunk = unique.slice(start, start + RECORDS_PER_STATEMENT);
    const rows = chunk.map((_, i) => `($1, $${i + 3}, $2)`).join(", ");
    await database.execute(
      `INSERT INTO sync_deletions (table_name, row_id, deleted_at) VALUES ${rows}${UPSERT_TAIL}`,
      [table, deletedAt, ...chunk],
    );
  }
}

// The `id` column of a select, as text, without empty values.
export async function selectIds(database: SqlDatabase, query: string, values: readonly SqlValue[] = []): Promise<string[]> {
  const rows = await database.select<{ id?: string | number | null }>(query, values);
  return rows
    .map((row) => (row.id === null || row.id === undefined ? "" : String(row.id)))
    .filter((id) => id !== "");
}

// Records the rows a query selects (for example the children a cascade will remove)
// and returns their ids.
export async function recordDeletionsForQuery(
  database: SqlDatabase,
  table: string,
  query: string,
  values: readonly SqlValue[] = [],
): Promise<string[]> {
  const ids = await selectIds(database, query, values);
  await recordDeletions(database, table, ids);
  return ids;
}

// Removes the records of the given tables that were pushed (deleted at or before `upTo`,
// and no longer waiting in the sync's change log) and are older than the retention.
export async function purgeSyncDeletions(
  database: SqlDatabase,
  tables: readonly string[],
  upTo: string,
  now: Date = new Date(),
): Promise<void> {
  const names = [...new Set(tables.map((table) => table.trim()).filter((table) => table !== ""))];
  if (names.length === 0) return;
  const cutoff = new Date(now.getTime() - DELETION_RECORD_RETENTION_DAYS * 86_400_000).toISOString();
  const placeholders = names.map((_, i) => `$${i + 3}`).join(", ");
  await database.execute(
    `DELETE FROM sync_deletions WHERE table_name IN (${placeholders}) AND julianday(deleted_at) <= julianday($1) AND julianday(deleted_at) < julianday($2)
     AND NOT EXISTS (SELECT 1 FROM sync_changes c WHERE c.table_name = sync_deletions.table_name AND c.row_id = sync_deletions.row_id)`,
    [upTo, cutoff, ...names],
  );
}

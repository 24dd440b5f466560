// Import of a backup object into the active database, merging it with what is there, in one
// transaction: either every row that could be placed is committed, or (when anything but a
// row's own constraint fails) nothing is.
import type { SqlDatabase, SqlValue } from "../host";
import { errorText } from "../shell/errorText";
import { openRepositoryDatabase } from "../data/active-database";
import { text } from "../data/row-values";
import { nowIso } from "../data/clock";
import { BACKUP_IMPORT_MODES, BACKUP_SECTIONS, type BackupImportMode, type BackupImportResult, type BackupRow } from "../data/backupSections";
import { BACKUP_TABLES, CASE_FOLDED_KEYS, type BackupTable } from "./tables";
import { adoptExistingImageTags, foldAscii } from "./imageTags";
import { validateBackup } from "./validate";
import { backupRowValues, backupStatements, valueTuple } from "./values";

/**
 * The per-row merge step: skips a row that exists in "keep-existing" mode, upserts in
 * "overwrite-existing" mode (updated when it existed), else inserts. A failing statement
 * throws, having counted nothing.
 */
export async function upsertBackupRow(
  database: SqlDatabase,
  mode: BackupImportMode,
  table: string,
  keyColumn: string,
  keyValue: SqlValue,
  insertSql: string,
  values: readonly SqlValue[],
  upsertSql: string,
  result: BackupImportResult,
): Promise<void> {
  const [found] = await database.select<{ count: number }>(`SELECT COUNT(*) AS count FROM ${table} WHERE ${keyColumn} = $1`, [keyValue]);
  const exists = (found?.count ?? 0) > 0;
  if (mode === "keep-existing" && exists) {
    result.skipped += 1;
  } else if (mode === "overwrite-existing") {
    await database.execute(upsertSql, values);
    if (exists) result.updated += 1;
    else result.inserted += 1;
  } else {
    await database.execute(insertSql, values);
    result.inserted += 1;
  }
}

// Rows are written many to a statement and many statements to one batch (one message, all or
// nothing). A batch that fails on a row's own constraint is written again statement by
// statement, and a failing statement row by row, so only the rows that fail are lost. The
// limits keep the bridge's messages small and a failing statement's retry short; larger
// statements were measured no faster.
const MAX_PARAMETERS = 1000;
const MAX_BATCH_CHARS = 4 * 1024 * 1024;

/** A row's own failure: one of its constraints (NOT NULL, UNIQUE, CHECK, FOREIGN KEY). */
const isRowFailure = (reason: string) => /constraint failed/i.test(reason);

/** The database's reason without the bridge's prefix ("error returned from database: (code: N) "). */
const plainReason = (error: unknown) => errorText(error).replace(/^error returned from database: \(code: \d+\)\s*/i, "");

interface PendingRow {
  values: SqlValue[];
  keyValue: SqlValue;
  key: string | null;
  exists: boolean;
}

function textSize(values: readonly SqlValue[]): number {
  let size = 0;
  for (const value of values) size += typeof value === "string" ? value.length : 8;
  return size;
}

async function importTable(
  database: SqlDatabase,
  mode: BackupImportMode,
  table: BackupTable,
  rows: readonly BackupRow[],
  now: string,
  result: BackupImportResult,
): Promise<void> {
  const { columns, insertHead, upsertTail } = backupStatements(table);
  const tail = mode === "overwrite-existing" ? upsertTail : "";
  const keyIndex = columns.indexOf(table.keyColumn);
  const rowsPerStatement = Math.max(1, Math.floor(MAX_PARAMETERS / columns.length));
  const fold = CASE_FOLDED_KEYS.has(table.table) ? foldAscii : (text: string) => text;
  const loadKeys = async () =>
    new Set(
      (await database.select<Record<string, SqlValue>>(`SELECT ${table.keyColumn} AS k FROM ${table.table}`)).map((row) => fold(text(row.k))),
    );
  let existing = await loadKeys();
  let pending: PendingRow[] = [];
  const pendingKeys = new Set<string>();
  let pendingSize = 0;
  const single = valueTuple(columns.length, 1);

  // The statement of `count` rows, the same text for every full group.
  const queries = new Map<number, string>();
  const queryFor = (count: number) => {
    let query = queries.get(count);
    if (query === undefined) {
      query = `${insertHead}${Array.from({ length: count }, (_row, index) => valueTuple(columns.length, index * columns.length + 1)).join(", ")}${tail}`;
      queries.set(count, query);
    }
    return query;
  };
  const statementOf = (group: readonly PendingRow[]) => ({ query: queryFor(group.length), values: group.flatMap((row) => row.values) });
  const written = (group: readonly PendingRow[]) => {
    for (const row of group) {
      if (mode === "overwrite-existing" && row.exists) result.updated += 1;
      else result.inserted += 1;
      if (row.key !== null) existing.add(row.key);
    }
  };
  // One statement of rows; when a row's constraint fails it, each row on its own.
  const writeGroup = async (group: readonly PendingRow[]) => {
    try {
      const statement = statementOf(group);
      await database.execute(statement.query, statement.values);
      written(group);
      return;
    } catch (error) {
      if (!isRowFailure(errorText(error))) throw error;
    }
    for (const row of group) {
      try {
        await upsertBackupRow(database, mode, table.table, table.keyColumn, row.keyValue, insertHead + single, row.values, insertHead + single + upsertTail, result);
      } catch (error) {
        const reason = plainReason(error);
        if (!isRowFailure(reason)) throw error;
        console.error(`Backup import: row ${text(row.keyValue)} of ${table.table} failed`, error);
        result.failed += 1;
        result.failures.push({ table: table.key, key: text(row.keyValue), reason });
      }
    }
    existing = await loadKeys();
  };

  const flush = async () => {
    if (pending.length === 0) return;
    const batch = pending;
    pending = [];
    pendingKeys.clear();
    pendingSize = 0;
    const groups: PendingRow[][] = [];
    for (let start = 0; start < batch.length; start += rowsPerStatement) groups.push(batch.slice(start, start + rowsPerStatement));
    try {
      await database.batch(groups.map(statementOf));
      for (const group of groups) written(group);
      return;
    } catch (error) {
      if (!isRowFailure(errorText(error))) throw error;
    }
    // The batch was undone as a whole: find the failing rows statement by statement.
    for (const group of groups) await writeGroup(group);
  };

  for (const row of rows) {
    const values = backupRowValues(table, row, now);
    const keyValue = values[keyIndex];
    const key = typeof keyValue === "string" ? fold(keyValue) : null;
    // A key already waiting in the batch: write the batch first, so this row sees it.
    if (key !== null && pendingKeys.has(key)) await flush();
    const exists = key !== null && existing.has(key);
    if (mode === "keep-existing" && exists) {
      result.skipped += 1;
      continue;
    }
    const size = textSize(values);
    if (pending.length > 0 && pendingSize + size > MAX_BATCH_CHARS) await flush();
    pending.push({ values, keyValue, key, exists });
    if (key !== null) pendingKeys.add(key);
    pendingSize += size;
  }
  await flush();
}

/**
 * Merges a parsed backup into the active database. Refuses, before writing anything, a value
 * that is not a backup of this format and version or whose tables or fields are not acceptable.
 */
export async function importBackup(backup: unknown, mode: BackupImportMode = "keep-existing"): Promise<BackupImportResult> {
  const database = await openRepositoryDatabase();
  if (!BACKUP_IMPORT_MODES.includes(mode)) throw new Error(`Modalità di import sconosciuta: ${String(mode)}`);
  const validated = validateBackup(backup);
  const withRows = BACKUP_TABLES.filter((table) => (validated.get(table.key)?.length ?? 0) > 0);
  const sections = BACKUP_SECTIONS.filter((section) => withRows.some((table) => table.section === section));
  const result: BackupImportResult = { sections, inserted: 0, updated: 0, skipped: 0, failed: 0, failures: [] };
  const now = nowIso();
  await database.transaction(async (transaction) => {
    const rows = await adoptExistingImageTags(transaction, validated);
    for (const table of BACKUP_TABLES) {
      const tableRows = rows.get(table.key);
      if (tableRows && tableRows.length > 0) await importTable(transaction, mode, table, tableRows, now, result);
    }
  });
  return result;
}

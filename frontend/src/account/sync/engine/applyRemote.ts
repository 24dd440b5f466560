// Applies remote changes inside the caller's transaction, each against what this device holds
// of the row (its version, its deletion record, an unsent change), by the rule of conflicts.ts.
// Deletions go first; rows are written in passes, so a child that arrives before its parent
// succeeds in a later pass. A pass writes its rows in batches (one message each, all or
// nothing); a batch that fails is written again row by row, so only the failing rows wait.
// Nothing written here enters the log.
import { batchExecuted, type SqlDatabase, type SqlStatement } from "../../../host";
import { syncEvent } from "../syncState";
import { forgetPending, markPending, quietly } from "./changeLog";
import { resolveRow, resolveTombstone, rowVersion, type LocalState, type Resolution } from "./conflicts";
import type { SyncTable } from "./descriptors";
import type { ReadRow, ReadTombstone, Unread } from "./remoteChanges";
import { applyRemoteRow, readLocalStates, remoteRowStatement, remoteTombstoneStatements } from "./syncStore";

export interface ApplyReport {
  deleted(tombstone: ReadTombstone): void;
  imported(row: ReadRow): void;
  /** This device now holds the service's version of the row (taken, or already the same). */
  matched?(tableName: string, rowId: string): void;
}

export interface ApplyOptions {
  /** Local rows the service says were deleted are kept (and sent again). */
  preserveLocalRows: boolean;
}

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

/** Rows (or deletions) written in one batch. */
const BATCH_SIZE = 500;

function byTable<T extends { table: SyncTable }>(items: readonly T[]): Map<SyncTable, T[]> {
  const groups = new Map<SyncTable, T[]>();
  for (const item of items) {
    const group = groups.get(item.table);
    if (group) group.push(item);
    else groups.set(item.table, [item]);
  }
  return groups;
}

/** Row ids per table for the bookkeeping that follows the writes. */
class TableLists {
  private readonly lists = new Map<string, string[]>();
  add(table: string, rowId: string): void {
    const list = this.lists.get(table);
    if (list) list.push(rowId);
    else this.lists.set(table, [rowId]);
  }
  statements(statementOf: (table: string, rowIds: string[]) => SqlStatement): SqlStatement[] {
    return [...this.lists].map(([table, rowIds]) => statementOf(table, rowIds));
  }
}

interface Bookkeeping {
  toSend: TableLists;
  settled: TableLists;
  undeleted: TableLists;
}

async function states<T extends { table: SyncTable }>(database: SqlDatabase, items: T[], idOf: (item: T) => string) {
  const found = new Map<T, LocalState>();
  for (const [table, group] of byTable(items)) {
    const local = await readLocalStates(database, table, group.map(idOf));
    for (const item of group) found.set(item, local.get(idOf(item))!);
  }
  return found;
}

async function applyTombstones(database: SqlDatabase, tombstones: ReadTombstone[], options: ApplyOptions, report: ApplyReport, books: Bookkeeping) {
  const local = await states(database, tombstones, (tombstone) => tombstone.rowId);
  const taken: ReadTombstone[] = [];
  for (const tombstone of tombstones) {
    const state = local.get(tombstone)!;
    const { table, rowId } = tombstone;
    let resolution: Resolution = resolveTombstone(table, state, tombstone.deletedAt);
    if (options.preserveLocalRows && state.row) {
      syncEvent("info", "Cancellazione remota ignorata al ripristino Sync", `${table.table}/${rowId} esiste ancora localmente.`);
      resolution = "push";
    }
    if (resolution === "push") books.toSend.add(table.table, rowId);
    if (resolution === "take" || resolution === "same") report.matched?.(table.table, rowId);
    if (resolution !== "take") continue;
    books.settled.add(table.table, rowId);
    taken.push(tombstone);
  }
  for (let start = 0; start < taken.length; start += BATCH_SIZE) {
    const chunk = taken.slice(start, start + BATCH_SIZE);
    const each = await Promise.all(chunk.map((tombstone) => remoteTombstoneStatements(database, tombstone.table.table, tombstone.rowId, tombstone.deletedAt)));
    const answers = await database.batch(each.flat());
    let next = 0;
    chunk.forEach((tombstone, index) => {
      next += each[index].length;
      // The last statement of a deletion is its DELETE.
      if (each[index].length > 0 && batchExecuted(answers[next - 1]).rowsAffected > 0) report.deleted(tombstone);
    });
  }
}

type Written = PromiseSettledResult<"imported" | "skipped">;

/** Writes rows a batch at a time; a batch that fails is undone and its rows written one by one. */
async function writeRows(database: SqlDatabase, rows: readonly ReadRow[]): Promise<Written[]> {
  const outcomes: Written[] = [];
  for (let start = 0; start < rows.length; start += BATCH_SIZE) {
    const chunk = rows.slice(start, start + BATCH_SIZE);
    const prepared = await Promise.allSettled(chunk.map((item) => remoteRowStatement(database, item.table, item.row)));
    const statements = prepared.flatMap((outcome) => (outcome.status === "fulfilled" && outcome.value ? [outcome.value] : []));
    const written = await database.batch(statements).then(
      () => true,
      () => false,
    );
    if (written) {
      for (const outcome of prepared)
        outcomes.push(outcome.status === "rejected" ? outcome : { status: "fulfilled", value: outcome.value ? "imported" : "skipped" });
      continue;
    }
    outcomes.push(...(await Promise.allSettled(chunk.map((item) => applyRemoteRow(database, item.table, item.row)))));
  }
  return outcomes;
}

/** Returns the rows that could not be written in any pass. */
async function applyRows(database: SqlDatabase, rows: ReadRow[], report: ApplyReport, books: Bookkeeping): Promise<Unread[]> {
  const local = await states(database, rows, (item) => item.remote.rowId);
  let waiting: ReadRow[] = [];
  for (const item of rows) {
    const state = local.get(item)!;
    const resolution = resolveRow(item.table, state, item.row, rowVersion(item.table, item.row, item.remote.clientUpdatedAt));
    if (resolution === "push") books.toSend.add(item.table.table, item.remote.rowId);
    if (resolution === "same") report.matched?.(item.table.table, item.remote.rowId);
    if (resolution === "take") waiting.push(item);
  }
  const errors = new Map<ReadRow, string>();
  while (waiting.length > 0) {
    const outcomes = await writeRows(database, waiting);
    const next: ReadRow[] = [];
    outcomes.forEach((outcome, index) => {
      const item = waiting[index];
      if (outcome.status === "rejected") {
        errors.set(item, messageOf(outcome.reason));
        next.push(item);
        return;
      }
      books.settled.add(item.table.table, item.remote.rowId);
      report.matched?.(item.table.table, item.remote.rowId);
      if (local.get(item)!.deletedAt !== null) books.undeleted.add(item.table.table, item.remote.rowId);
      if (outcome.value === "imported") report.imported(item);
    });
    if (next.length === waiting.length) {
      const tables = [...new Set(next.map((item) => item.table.table))].join(", ");
      // Every row left is one this pass refused, so each has its error.
      syncEvent("warning", "Righe remote non importabili saltate", `${next.length} righe (${tables}): ${errors.get(next[next.length - 1])!}`);
      return next.map((item) => ({ remote: item.remote, module: item.module, table: item.table.table, error: errors.get(item)! }));
    }
    waiting = next;
  }
  return [];
}

/**
 * Applies the remote deletions and rows; a local change that loses is dropped, a local version
 * that wins is noted to be sent. Returns the rows that could not be written.
 */
export async function applyRemoteChanges(
  database: SqlDatabase,
  tombstones: ReadTombstone[],
  rows: ReadRow[],
  options: ApplyOptions,
  report: ApplyReport,
): Promise<Unread[]> {
  if (tombstones.length === 0 && rows.length === 0) return [];
  const books: Bookkeeping = { toSend: new TableLists(), settled: new TableLists(), undeleted: new TableLists() };
  return quietly(database, async () => {
    await applyTombstones(database, tombstones, options, report, books);
    const failed = await applyRows(database, rows, report, books);
    await database.batch([
      ...books.settled.statements(forgetPending),
      ...books.undeleted.statements((table, rowIds) => ({
        query: "DELETE FROM sync_deletions WHERE table_name = $1 AND row_id IN (SELECT value FROM json_each($2))",
        values: [table, JSON.stringify(rowIds)],
      })),
      ...books.toSend.statements(markPending),
    ]);
    return failed;
  });
}

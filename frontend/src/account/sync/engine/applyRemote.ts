// Applies remote changes inside the caller's transaction, each against what this device holds
// of the row (its version, its deletion record, an unsent change), by the rule of conflicts.ts.
// Deletions go first; rows are written in passes, all of a pass at once, so a child that
// arrives before its parent succeeds in a later pass. Nothing written here enters the log.
import type { SqlDatabase } from "../../../host";
import { syncEvent } from "../syncState";
import { forgetPending, markPending, quietly } from "./changeLog";
import { resolveRow, resolveTombstone, rowVersion, type LocalState, type Resolution } from "./conflicts";
import type { SyncTable } from "./descriptors";
import type { ReadRow, ReadTombstone, Unread } from "./remoteChanges";
import { applyRemoteTombstone, applyRemoteRow, readLocalStates } from "./syncStore";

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

function byTable<T extends { table: SyncTable }>(items: readonly T[]): Map<SyncTable, T[]> {
  const groups = new Map<SyncTable, T[]>();
  for (const item of items) groups.set(item.table, [...(groups.get(item.table) ?? []), item]);
  return groups;
}

/** Row ids per table for the bookkeeping that follows the writes. */
class TableLists {
  private readonly lists = new Map<string, string[]>();
  add(table: string, rowId: string): void {
    this.lists.set(table, [...(this.lists.get(table) ?? []), rowId]);
  }
  async each(write: (table: string, rowIds: string[]) => Promise<void>): Promise<void> {
    for (const [table, rowIds] of this.lists) await write(table, rowIds);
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
  const outcomes = await Promise.all(taken.map((tombstone) => applyRemoteTombstone(database, tombstone.table.table, tombstone.rowId, tombstone.deletedAt)));
  taken.forEach((tombstone, index) => outcomes[index] === "applied" && report.deleted(tombstone));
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
  let lastError = "";
  while (waiting.length > 0) {
    const outcomes = await Promise.allSettled(waiting.map((item) => applyRemoteRow(database, item.table, item.row)));
    const next: ReadRow[] = [];
    outcomes.forEach((outcome, index) => {
      const item = waiting[index];
      if (outcome.status === "rejected") {
        lastError = messageOf(outcome.reason);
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
      syncEvent("warning", "Righe remote non importabili saltate", `${next.length} righe (${tables}): ${lastError}`);
      return next.map((item) => ({ remote: item.remote, module: item.module, table: item.table.table, error: lastError }));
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
    await books.settled.each((table, rowIds) => forgetPending(database, table, rowIds));
    await books.undeleted.each((table, rowIds) =>
      database.execute("DELETE FROM sync_deletions WHERE table_name = $1 AND row_id IN (SELECT value FROM json_each($2))", [table, JSON.stringify(rowIds)]).then(() => {}),
    );
    await books.toSend.each((table, rowIds) => markPending(database, table, rowIds));
    return failed;
  });
}

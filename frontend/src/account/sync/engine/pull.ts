// Pulling: the service's changes since its own cursor, applied in one transaction together
// with the new cursor and the rows left to read again, so a pull is written whole or not at
// all (an interrupted one is pulled again).
import type { SqlDatabase } from "../../../host";
import { syncServerRequest } from "../../serverRequest";
import type { SyncModuleId } from "../../../shell/syncRequests";
import { applyRemoteChanges, type ApplyReport } from "./applyRemote";
import { detailLabel, type SyncHistoryDetail } from "./history";
import { readRow, readTombstone, type ReadRow, type ReadTombstone, type RemoteScope, type Unread } from "./remoteChanges";
import { isRemoteRow, loadRemoteRetries, MAX_REMOTE_ATTEMPTS, remoteRowKey, saveRemoteRetries, type RemoteRow, type RetriedRow } from "./remoteRetries";
import { PULL_CURSOR, writeSyncValue } from "./syncBookkeeping";

export interface ModuleCounters {
  pushed: number;
  pulled: number;
  deleted: number;
  details: SyncHistoryDetail[];
  /** Pulled rows of this module that could not be read or applied in this run. */
  unread: { count: number; tables: Set<string>; lastError: string };
}

export const emptyCounters = (): ModuleCounters => ({ pushed: 0, pulled: 0, deleted: 0, details: [], unread: { count: 0, tables: new Set(), lastError: "" } });

export interface PullContext extends RemoteScope {
  database: SqlDatabase;
  accessToken: string;
  /** The service's cursor of the last pull (or older checkpoint); null pulls everything. */
  since: string | null;
  preserveLocalRowsOnRemoteDelete: boolean;
  counters: Record<string, ModuleCounters>;
  changed: Set<SyncModuleId>;
  /** Filled with the rows (table "|" row id) whose service version this device now holds. */
  matched?: Set<string>;
}

interface PullAnswer {
  rows?: unknown;
  tombstones?: unknown;
  cursor?: unknown;
}

export const changeKey = (tableName: string, rowId: string) => `${tableName}|${rowId}`;

/** Counts what a pull (or the winners of a push) changed here, per module. */
export function countingReport(counters: Record<string, ModuleCounters>, changed: Set<SyncModuleId>, matched?: Set<string>): ApplyReport {
  return {
    matched: matched && ((tableName, rowId) => matched.add(changeKey(tableName, rowId))),
    deleted({ module, table, rowId }: ReadTombstone) {
      changed.add(module);
      counters[module].deleted += 1;
      counters[module].details.push({ direction: "download", action: "delete", tableName: table.table, rowId });
    },
    imported({ module, table, remote, row }: ReadRow) {
      changed.add(module);
      counters[module].pulled += 1;
      counters[module].details.push({ direction: "download", action: "upsert", tableName: table.table, rowId: remote.rowId, label: detailLabel(row) });
    },
  };
}

export function noteUnread(counters: Record<string, ModuleCounters>, unread: readonly Unread[]): void {
  for (const { module, table, error } of unread) {
    const entry = counters[module].unread;
    entry.count += 1;
    entry.tables.add(table);
    entry.lastError = error;
  }
}

export interface PullOutcome {
  /** Rows given up after their last attempt. */
  givenUp: RetriedRow[];
}

export async function pullChanges(context: PullContext): Promise<PullOutcome> {
  const { database } = context;
  const answer = await syncServerRequest<PullAnswer>("GET", "/sync/pull", {
    accessToken: context.accessToken,
    queryParams: context.since ? [["since", context.since]] : null,
  });
  const cursor = typeof answer?.cursor === "string" && answer.cursor ? answer.cursor : null;
  const tombstones = (Array.isArray(answer?.tombstones) ? answer.tombstones : []).map((value) => readTombstone(context, value)).filter((value) => value !== null);
  const arrived: RetriedRow[] = (Array.isArray(answer?.rows) ? answer.rows : []).filter(isRemoteRow).map((row: RemoteRow) => ({ ...row, attempts: 0 }));
  const arrivedKeys = new Set(arrived.map(remoteRowKey));
  // Rows that failed before come again, unless a newer copy arrived now; a full pull brings all anew.
  const retried = context.since === null ? [] : (await loadRemoteRetries(database)).filter((row) => !arrivedKeys.has(remoteRowKey(row)));
  const unread: Unread[] = [];
  const read = await Promise.all([...retried, ...arrived].map((remote) => readRow(context, remote, unread)));
  const rows = read.filter((item): item is ReadRow => item !== null);
  const report = countingReport(context.counters, context.changed, context.matched);

  const givenUp: RetriedRow[] = [];
  const failed = await database.transaction(async (transaction) => {
    const notWritten = await applyRemoteChanges(transaction, tombstones, rows, { preserveLocalRows: context.preserveLocalRowsOnRemoteDelete }, report);
    const kept: RetriedRow[] = [];
    for (const { remote } of [...unread, ...notWritten]) {
      const next = { ...remote, attempts: remote.attempts + 1 };
      (next.attempts >= MAX_REMOTE_ATTEMPTS ? givenUp : kept).push(next);
    }
    await saveRemoteRetries(transaction, kept);
    if (cursor !== null) await writeSyncValue(transaction, PULL_CURSOR, cursor);
    return notWritten;
  });
  noteUnread(context.counters, [...unread, ...failed]);
  return { givenUp };
}

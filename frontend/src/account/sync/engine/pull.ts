// Pulling: the service's changes since the last run, tombstones first, then rows applied in
// passes (a child that arrives before its parent succeeds in a later pass).
import type { SqlDatabase } from "../../../host";
import { syncServerRequest } from "../../serverRequest";
import type { SyncModuleId } from "../../syncRequests";
import { decryptRow } from "../keys/keyMaterial";
import { syncEvent } from "../syncState";
import { rowDate } from "./cutoff";
import { CATALOG_TABLE, isOwnCatalogKey, moduleOfTable, tableDescriptor, type SyncTable } from "./descriptors";
import { detailLabel, type SyncHistoryDetail } from "./history";
import { isRemoteRow, loadRemoteRetries, MAX_REMOTE_ATTEMPTS, remoteRowKey, saveRemoteRetries, type RemoteRow, type RetriedRow } from "./remoteRetries";
import { applyRemoteRow, applyRemoteTombstone, asText, rowExists } from "./syncStore";

export interface ModuleCounters {
  pushed: number;
  pulled: number;
  deleted: number;
  details: SyncHistoryDetail[];
  /** Pulled rows of this module that could not be read or applied in this run. */
  unread: { count: number; tables: Set<string>; lastError: string };
}

export const emptyCounters = (): ModuleCounters => ({ pushed: 0, pulled: 0, deleted: 0, details: [], unread: { count: 0, tables: new Set(), lastError: "" } });

export interface PullContext {
  database: SqlDatabase;
  key: CryptoKey;
  accessToken: string;
  since: string | null;
  targets: readonly SyncModuleId[];
  cutoff: string;
  preserveLocalRowsOnRemoteDelete: boolean;
  counters: Record<string, ModuleCounters>;
  changed: Set<SyncModuleId>;
  /** Rows this pull imported, with the change time they arrived with (no need to push them back). */
  imported: Map<string, unknown>;
}

interface PullAnswer {
  rows?: unknown;
  tombstones?: unknown;
}

interface Pending {
  remote: RetriedRow;
  row: Record<string, unknown>;
  table: SyncTable;
  module: SyncModuleId;
}

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

function isTombstone(value: unknown): value is { tableName: string; rowId: string; deletedAt: string } {
  const record = value as Record<string, unknown> | null;
  return typeof record?.tableName === "string" && typeof record.rowId === "string" && typeof record.deletedAt === "string";
}

async function applyTombstones(context: PullContext, database: SqlDatabase, tombstones: unknown[]): Promise<void> {
  for (const tombstone of tombstones.filter(isTombstone)) {
    const table = tableDescriptor(tombstone.tableName, context.targets);
    const module = moduleOfTable(tombstone.tableName, context.targets);
    if (!table || !module) continue;
    if (table.table === CATALOG_TABLE && !isOwnCatalogKey(tombstone.rowId)) continue;
    if (context.preserveLocalRowsOnRemoteDelete && (await rowExists(database, table.table, table.key, tombstone.rowId))) {
      syncEvent("info", "Cancellazione remota ignorata al ripristino Sync", `${table.table}/${tombstone.rowId} esiste ancora localmente.`);
      continue;
    }
    if ((await applyRemoteTombstone(database, table.table, tombstone.rowId, tombstone.deletedAt)) !== "applied") continue;
    context.changed.add(module);
    context.counters[module].deleted += 1;
    context.counters[module].details.push({ direction: "download", action: "delete", tableName: table.table, rowId: tombstone.rowId });
  }
}

function noteUnread(context: PullContext, module: SyncModuleId, table: string, error: string): void {
  const unread = context.counters[module].unread;
  unread.count += 1;
  unread.tables.add(table);
  unread.lastError = error;
}

/** Reads a pulled row; null when it is outside the window or not this device's to take. */
async function readRow(context: PullContext, remote: RetriedRow, failed: RetriedRow[]): Promise<Pending | null> {
  const table = tableDescriptor(remote.tableName, context.targets);
  const module = moduleOfTable(remote.tableName, context.targets);
  if (!table || !module) return null;
  if (table.cutoff && remote.clientUpdatedAt.slice(0, 10) < context.cutoff) return null;
  let row: Record<string, unknown>;
  try {
    row = await decryptRow(context.key, remote.encryptedData);
  } catch {
    failed.push(remote);
    noteUnread(context, module, table.table, "decifratura non riuscita");
    return null;
  }
  if (table.table === CATALOG_TABLE && !isOwnCatalogKey(row.catalog_key)) return null;
  // A row is only ever what its own key says: the service cannot put one row in another's place.
  if (asText(row[table.key]) !== remote.rowId || row[table.key] === undefined) {
    failed.push(remote);
    noteUnread(context, module, table.table, `la chiave della riga non corrisponde a ${remote.rowId}`);
    return null;
  }
  if (table.cutoff) {
    const date = rowDate(table.table, row);
    if (date !== null && date < context.cutoff) return null;
  }
  return { remote, row, table, module };
}

/** Applies the rows in passes; the rows of a pass go out together, in order, on one connection. */
async function applyInPasses(context: PullContext, database: SqlDatabase, pending: Pending[], failed: RetriedRow[]): Promise<void> {
  let waiting = pending;
  let lastError = "";
  while (waiting.length > 0) {
    const outcomes = await Promise.allSettled(waiting.map((item) => applyRemoteRow(database, item.table, item.row)));
    const next: Pending[] = [];
    outcomes.forEach((outcome, index) => {
      const item = waiting[index];
      if (outcome.status === "rejected") {
        lastError = messageOf(outcome.reason);
        next.push(item);
        return;
      }
      if (outcome.value !== "imported") return;
      context.changed.add(item.module);
      const counters = context.counters[item.module];
      counters.pulled += 1;
      counters.details.push({ direction: "download", action: "upsert", tableName: item.table.table, rowId: item.remote.rowId, label: detailLabel(item.row) });
      context.imported.set(remoteRowKey(item.remote), item.table.updatedAt ? item.row[item.table.updatedAt] : undefined);
    });
    if (next.length === waiting.length) {
      const tables = [...new Set(next.map((item) => item.table.table))].join(", ");
      syncEvent("warning", "Righe remote non importabili saltate", `${next.length} righe (${tables}): ${lastError}`);
      for (const item of next) {
        failed.push(item.remote);
        noteUnread(context, item.module, item.table.table, lastError);
      }
      return;
    }
    waiting = next;
  }
}

export interface PullOutcome {
  /** Rows given up after their last attempt, by module. */
  givenUp: RetriedRow[];
}

export async function pullChanges(context: PullContext): Promise<PullOutcome> {
  const answer = await syncServerRequest<PullAnswer>("GET", "/sync/pull", {
    accessToken: context.accessToken,
    queryParams: context.since ? [["since", context.since]] : null,
  });
  const tombstones = Array.isArray(answer?.tombstones) ? answer.tombstones : [];
  const arrived: RetriedRow[] = (Array.isArray(answer?.rows) ? answer.rows : []).filter(isRemoteRow).map((row: RemoteRow) => ({ ...row, attempts: 0 }));
  const arrivedKeys = new Set(arrived.map(remoteRowKey));
  // Rows that failed before come again, unless a newer copy arrived now.
  const retried = loadRemoteRetries().filter((row) => !arrivedKeys.has(remoteRowKey(row)));
  const failed: RetriedRow[] = [];
  const read = await Promise.all([...retried, ...arrived].map((remote) => readRow(context, remote, failed)));
  const pending = read.filter((item): item is Pending => item !== null);
  // One transaction: the page's other writes wait, and the whole pull is written at once.
  await context.database.transaction(async (database) => {
    await applyTombstones(context, database, tombstones);
    await applyInPasses(context, database, pending, failed);
  });

  const kept: RetriedRow[] = [];
  const givenUp: RetriedRow[] = [];
  for (const row of failed) {
    const next = { ...row, attempts: row.attempts + 1 };
    (next.attempts >= MAX_REMOTE_ATTEMPTS ? givenUp : kept).push(next);
  }
  saveRemoteRetries(kept);
  return { givenUp };
}

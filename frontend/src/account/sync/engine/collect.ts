// What a push sends: the rows and deletions the change log holds (every row of a module that
// uploads in full), with a detail for its module; each row is encrypted as its batch is readied.
import type { SqlDatabase } from "../../../host";
import { nowIso } from "../../../data";
import type { SyncModuleId } from "../../../shell/syncRequests";
import { encryptRows } from "../keys/keyMaterial";
import type { ResolvedSyncKey } from "../keys/resolveSyncKey";
import { lastChangeNumber, loggedChanges } from "./changeLog";
import { CATALOG_TABLE, isOwnCatalogKey, moduleOfTable, tablesOf } from "./descriptors";
import { detailLabel } from "./history";
import { changeKey, emptyCounters, type ModuleCounters } from "./pull";
import type { Batch, PushedRow } from "./push";
import { asText, selectChangedRows, selectSyncDeletions } from "./syncStore";

/** A row to push, before it is encrypted. */
export type UnsealedRow = Omit<PushedRow, "encryptedData"> & { row: Record<string, unknown> };

export interface Collected {
  payload: Batch<UnsealedRow>;
  /** What the push will have moved, per module, once the service confirms it. */
  counters: Record<string, ModuleCounters>;
  /** The change log's last number when the push was collected: later changes wait for the next run. */
  upTo: number;
  /** The tables the push covered. */
  tables: string[];
  /** The rows (table "|" row id) it sends because the change log holds them. */
  logged: Set<string>;
}

/** The row ids of `matched` ("table|row id" keys), by table. */
function matchedByTable(matched: ReadonlySet<string>): Map<string, string[]> {
  const byTable = new Map<string, string[]>();
  for (const key of matched) {
    const cut = key.indexOf("|");
    const table = key.slice(0, cut);
    const list = byTable.get(table);
    if (list) list.push(key.slice(cut + 1));
    else byTable.set(table, [key.slice(cut + 1)]);
  }
  return byTable;
}

export async function collectPush(
  database: SqlDatabase,
  resolved: ResolvedSyncKey,
  targets: readonly SyncModuleId[],
  uploadsInFull: (module: SyncModuleId) => boolean,
  cutoff: string,
  /** Rows whose service version this device holds unchanged: a full upload leaves them out. */
  matched: ReadonlySet<string>,
): Promise<Collected> {
  const counters: Record<string, ModuleCounters> = Object.fromEntries(targets.map((id) => [id, emptyCounters()]));
  const keyId = resolved.keyId ? { keyId: resolved.keyId } : {};
  const payload: Batch<UnsealedRow> = { rows: [], tombstones: [] };
  const upTo = await lastChangeNumber(database);
  const tables = tablesOf(targets);
  const logged = await loggedChanges(
    database,
    tables.map((table) => table.table),
    upTo,
  );
  const loggedKeys = new Set([...logged].flatMap(([table, rowIds]) => rowIds.map((rowId) => changeKey(table, rowId))));
  const held = matchedByTable(matched);
  for (const table of tables) {
    const module = moduleOfTable(table.table, targets)!;
    const keys = uploadsInFull(module) ? null : (logged.get(table.table) ?? []);
    const changedHere = new Set(logged.get(table.table));
    const toSend = (rowId: string) => rowId !== "" && (keys !== null || changedHere.has(rowId) || !matched.has(changeKey(table.table, rowId)));
    // A full upload leaves the rows held unchanged out of the selection itself.
    const leaveOut = keys === null ? (held.get(table.table) ?? []).filter((rowId) => !changedHere.has(rowId)) : [];
    const rows = (await selectChangedRows(database, table, keys, cutoff, leaveOut)).filter((row) => toSend(asText(row[table.key])));
    for (const row of rows) {
      const rowId = asText(row[table.key]);
      const changedAt = table.updatedAt ? row[table.updatedAt] : null;
      payload.rows.push({
        tableName: table.table,
        rowId,
        clientUpdatedAt: typeof changedAt === "string" && changedAt ? changedAt : nowIso(),
        ...keyId,
        row,
      });
      counters[module].details.push({ direction: "upload", action: "upsert", tableName: table.table, rowId, label: detailLabel(row) });
      counters[module].pushed += 1;
    }
    for (const deletion of await selectSyncDeletions(database, table, keys)) {
      if (!toSend(deletion.rowId)) continue;
      if (deletion.tableName === CATALOG_TABLE && !isOwnCatalogKey(deletion.rowId)) continue;
      payload.tombstones.push({ ...deletion, ...keyId });
      counters[module].details.push({ direction: "upload", action: "delete", tableName: deletion.tableName, rowId: deletion.rowId });
      counters[module].deleted += 1;
    }
  }
  return { payload, counters, upTo, tables: tables.map((table) => table.table), logged: loggedKeys };
}

/** The rows encrypted with the data key, as they are sent. */
export async function sealRows(key: CryptoKey, rows: readonly UnsealedRow[]): Promise<PushedRow[]> {
  const sealed = await encryptRows(key, rows.map((entry) => entry.row));
  return rows.map(({ row: _row, tableName, rowId, clientUpdatedAt, ...keyId }, index) => ({ tableName, rowId, encryptedData: sealed[index], clientUpdatedAt, ...keyId }));
}

// What a push sends: the rows and deletions the change log holds (every row of a module that
// uploads in full), each row encrypted, with a detail for its module.
import type { SqlDatabase } from "../../../host";
import { nowIso } from "../../../data";
import type { SyncModuleId } from "../../../shell/syncRequests";
import { encryptRow } from "../keys/keyMaterial";
import type { ResolvedSyncKey } from "../keys/resolveSyncKey";
import { lastChangeNumber, loggedChanges } from "./changeLog";
import { CATALOG_TABLE, isOwnCatalogKey, moduleOfTable, tablesOf } from "./descriptors";
import { detailLabel } from "./history";
import { changeKey, emptyCounters, type ModuleCounters } from "./pull";
import type { PushBatch } from "./push";
import { asText, selectChangedRows, selectSyncDeletions } from "./syncStore";

export interface Collected {
  payload: PushBatch;
  /** What the push will have moved, per module, once the service confirms it. */
  counters: Record<string, ModuleCounters>;
  /** The change log's last number when the push was collected: later changes wait for the next run. */
  upTo: number;
  /** The tables the push covered. */
  tables: string[];
  /** The rows (table "|" row id) it sends because the change log holds them. */
  logged: Set<string>;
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
  const payload: PushBatch = { rows: [], tombstones: [] };
  const upTo = await lastChangeNumber(database);
  const tables = tablesOf(targets);
  const logged = await loggedChanges(
    database,
    tables.map((table) => table.table),
    upTo,
  );
  const loggedKeys = new Set([...logged].flatMap(([table, rowIds]) => rowIds.map((rowId) => changeKey(table, rowId))));
  for (const table of tables) {
    const module = moduleOfTable(table.table, targets)!;
    const keys = uploadsInFull(module) ? null : (logged.get(table.table) ?? []);
    const changedHere = new Set(logged.get(table.table));
    const toSend = (rowId: string) => rowId !== "" && (keys !== null || changedHere.has(rowId) || !matched.has(changeKey(table.table, rowId)));
    const rows = (await selectChangedRows(database, table, keys, cutoff)).filter((row) => toSend(asText(row[table.key])));
    const sealed = await Promise.all(rows.map((row) => encryptRow(resolved.key, row)));
    rows.forEach((row, index) => {
      const rowId = asText(row[table.key]);
      const changedAt = table.updatedAt ? row[table.updatedAt] : null;
      payload.rows.push({
        tableName: table.table,
        rowId,
        encryptedData: sealed[index],
        clientUpdatedAt: typeof changedAt === "string" && changedAt ? changedAt : nowIso(),
        ...keyId,
      });
      counters[module].details.push({ direction: "upload", action: "upsert", tableName: table.table, rowId, label: detailLabel(row) });
      counters[module].pushed += 1;
    });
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

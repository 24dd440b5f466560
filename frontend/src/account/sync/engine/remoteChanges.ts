// Changes that come from the service (pulled, or the winners of a push that lost): read,
// decrypted and checked before anything is written.
import type { SyncModuleId } from "../../../shell/syncRequests";
import { decryptRow } from "../keys/keyMaterial";
import { rowDate } from "./cutoff";
import { CATALOG_TABLE, isOwnCatalogKey, moduleOfTable, tableDescriptor, type SyncTable } from "./descriptors";
import type { RetriedRow } from "./remoteRetries";
import { asText } from "./syncStore";

export interface RemoteScope {
  key: CryptoKey;
  targets: readonly SyncModuleId[];
  cutoff: string;
}

export interface ReadRow {
  remote: RetriedRow;
  row: Record<string, unknown>;
  table: SyncTable;
  module: SyncModuleId;
}

export interface ReadTombstone {
  rowId: string;
  deletedAt: string;
  table: SyncTable;
  module: SyncModuleId;
}

export interface Unread {
  remote: RetriedRow;
  module: SyncModuleId;
  table: string;
  error: string;
}

export function isTombstone(value: unknown): value is { tableName: string; rowId: string; deletedAt: string } {
  const record = value as Record<string, unknown> | null;
  return typeof record?.tableName === "string" && typeof record.rowId === "string" && typeof record.deletedAt === "string";
}

/** A remote deletion of a target table's row; null when it is not this device's to apply. */
export function readTombstone(scope: RemoteScope, value: unknown): ReadTombstone | null {
  if (!isTombstone(value)) return null;
  const table = tableDescriptor(value.tableName, scope.targets);
  const module = moduleOfTable(value.tableName, scope.targets);
  if (!table || !module) return null;
  if (table.table === CATALOG_TABLE && !isOwnCatalogKey(value.rowId)) return null;
  return { rowId: value.rowId, deletedAt: value.deletedAt, table, module };
}

/**
 * Decrypts and checks a remote row; null when it is outside the window or not this device's
 * to take. A row that cannot be read is reported as unread.
 */
export async function readRow(scope: RemoteScope, remote: RetriedRow, unread: Unread[]): Promise<ReadRow | null> {
  const table = tableDescriptor(remote.tableName, scope.targets);
  const module = moduleOfTable(remote.tableName, scope.targets);
  if (!table || !module) return null;
  if (table.cutoff && remote.clientUpdatedAt.slice(0, 10) < scope.cutoff) return null;
  let row: Record<string, unknown>;
  try {
    row = await decryptRow(scope.key, remote.encryptedData);
  } catch {
    unread.push({ remote, module, table: table.table, error: "decifratura non riuscita" });
    return null;
  }
  if (table.table === CATALOG_TABLE && !isOwnCatalogKey(row.catalog_key)) return null;
  // A row is only ever what its own key says: the service cannot put one row in another's place.
  if (asText(row[table.key]) !== remote.rowId || row[table.key] === undefined) {
    unread.push({ remote, module, table: table.table, error: `la chiave della riga non corrisponde a ${remote.rowId}` });
    return null;
  }
  if (table.cutoff) {
    const date = rowDate(table.table, row);
    if (date !== null && date < scope.cutoff) return null;
  }
  return { remote, row, table, module };
}

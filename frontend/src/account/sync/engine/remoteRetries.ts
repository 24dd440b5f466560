// Pulled rows that could not be read or applied. They are kept (as the service sent them,
// still encrypted) and tried again at the next runs, so a failure never loses a row silently.
// They live in the database, saved with the pull that gave up on them.
import type { SqlDatabase } from "../../../host";
import { readStoredJson, removeStored } from "../../../shell/storage";
import { readSyncValue, REMOTE_RETRIES, writeSyncValue } from "./syncBookkeeping";

/** Where an older version kept them, in the page's local storage. */
const LEGACY_RETRIES_KEY = "kelvara.sync.remoteRowRetries";
export const MAX_REMOTE_ATTEMPTS = 5;
export const MAX_REMOTE_RETRIES = 500;

export interface RemoteRow {
  tableName: string;
  rowId: string;
  encryptedData: string;
  clientUpdatedAt: string;
}

export interface RetriedRow extends RemoteRow {
  attempts: number;
}

export const remoteRowKey = (row: { tableName: string; rowId: string }) => `${row.tableName}\u0000${row.rowId}`;

export function isRemoteRow(value: unknown): value is RemoteRow {
  const row = value as Partial<RemoteRow> | null;
  return typeof row?.tableName === "string" && typeof row.rowId === "string" && typeof row.encryptedData === "string" && typeof row.clientUpdatedAt === "string";
}

function parseRetries(stored: unknown): RetriedRow[] {
  if (!Array.isArray(stored)) return [];
  return stored.filter((row): row is RetriedRow => isRemoteRow(row) && typeof (row as RetriedRow).attempts === "number");
}

export async function loadRemoteRetries(database: SqlDatabase): Promise<RetriedRow[]> {
  const text = await readSyncValue(database, REMOTE_RETRIES);
  if (text === null) return parseRetries(readStoredJson(LEGACY_RETRIES_KEY));
  try {
    return parseRetries(JSON.parse(text));
  } catch {
    return [];
  }
}

export async function saveRemoteRetries(database: SqlDatabase, rows: readonly RetriedRow[]): Promise<void> {
  await writeSyncValue(database, REMOTE_RETRIES, rows.length === 0 ? null : JSON.stringify(rows.slice(-MAX_REMOTE_RETRIES)));
  removeStored(LEGACY_RETRIES_KEY);
}

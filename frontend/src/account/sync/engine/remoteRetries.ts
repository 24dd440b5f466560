// Pulled rows that could not be read or applied. They are kept (as the service sent them,
// still encrypted) and tried again at the next runs, so a failure never loses a row silently.
import { readStoredJson, writeStoredJson, removeStored } from "../../../shell/storage";

export const REMOTE_RETRIES_KEY = "kelvara.sync.remoteRowRetries";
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

export function loadRemoteRetries(): RetriedRow[] {
  const stored = readStoredJson(REMOTE_RETRIES_KEY);
  if (!Array.isArray(stored)) return [];
  return stored.filter((row): row is RetriedRow => isRemoteRow(row) && typeof (row as RetriedRow).attempts === "number");
}

export function saveRemoteRetries(rows: readonly RetriedRow[]): void {
  if (rows.length === 0) removeStored(REMOTE_RETRIES_KEY);
  else writeStoredJson(REMOTE_RETRIES_KEY, rows.slice(-MAX_REMOTE_RETRIES));
}

export const clearRemoteRetries = () => removeStored(REMOTE_RETRIES_KEY);

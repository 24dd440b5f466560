// The sync's bookkeeping in the database (`sync_state`), so it is written in the same
// transaction as the rows it concerns: the service's pull cursor and the rows to read again.
import type { SqlDatabase } from "../../../host";

export const PULL_CURSOR = "pullCursor";
export const REMOTE_RETRIES = "remoteRowRetries";

export async function readSyncValue(database: SqlDatabase, key: string): Promise<string | null> {
  const [row] = await database.select<{ value: string }>("SELECT value FROM sync_state WHERE key = $1", [key]);
  return row ? String(row.value) : null;
}

export async function writeSyncValue(database: SqlDatabase, key: string, value: string | null): Promise<void> {
  if (value === null) await database.execute("DELETE FROM sync_state WHERE key = $1", [key]);
  else await database.execute("INSERT INTO sync_state (key, value) VALUES ($1, $2) ON CONFLICT(key) DO UPDATE SET value = excluded.value", [key, value]);
}

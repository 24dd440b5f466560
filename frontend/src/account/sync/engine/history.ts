// The per-module record of each run: what moved, the error, and the rows it concerned.
import type { SqlDatabase } from "../../../host";
import { openRepositoryDatabase } from "../../../data";
import { pruneSyncHistory, pruneSyncHistoryStatement } from "../../../data/maintenance";

export const SYNC_HISTORY_KEEP_ROWS = 50;
export const SYNC_HISTORY_READ_ROWS = 20;

export interface SyncHistoryDetail {
  direction: "upload" | "download";
  action: "upsert" | "delete";
  tableName: string;
  rowId: string;
  label?: string;
}

export interface SyncHistoryEntry {
  syncedAt: string;
  module: string;
  pushed: number;
  pulled: number;
  deleted: number;
  error?: string;
  details: SyncHistoryDetail[];
}

const LABEL_FIELDS = ["name", "title", "label", "description", "summary", "path", "date", "category", "catalog_key"];

/** The first non-blank text of the row's telling fields, trimmed, at most 90 characters. */
export function detailLabel(row: Record<string, unknown>): string | undefined {
  for (const field of LABEL_FIELDS) {
    const value = row[field];
    if (typeof value === "string" && value.trim()) return Array.from(value.trim()).slice(0, 90).join("");
  }
  return undefined;
}

/** Records a run's entries (one per module) in one batch, then keeps the newest within the retention. */
export async function appendSyncHistory(database: SqlDatabase, entries: readonly SyncHistoryEntry[]): Promise<void> {
  await database.batch([
    ...entries.map((entry) => ({
      query: "INSERT INTO sync_history (synced_at, module, pushed, pulled, deleted, error, details) VALUES ($1, $2, $3, $4, $5, $6, $7)",
      values: [entry.syncedAt, entry.module, entry.pushed, entry.pulled, entry.deleted, entry.error ?? null, JSON.stringify(entry.details)],
    })),
    pruneSyncHistoryStatement(),
    { query: `DELETE FROM sync_history WHERE id NOT IN (SELECT id FROM sync_history ORDER BY id DESC LIMIT ${SYNC_HISTORY_KEEP_ROWS})` },
  ]);
}

function readDetails(text: unknown): SyncHistoryDetail[] {
  if (typeof text !== "string") return [];
  try {
    const value = JSON.parse(text) as unknown;
    return Array.isArray(value) ? (value as SyncHistoryDetail[]) : [];
  } catch {
    return [];
  }
}

/** The newest 20 entries, after pruning by age. */
export async function loadSyncHistory(): Promise<SyncHistoryEntry[]> {
  const database = await openRepositoryDatabase();
  await pruneSyncHistory(database);
  const rows = await database.select<{ synced_at: string; module: string; pushed: number; pulled: number; deleted: number; error: string | null; details: string }>(
    `SELECT synced_at, module, pushed, pulled, deleted, error, details FROM sync_history ORDER BY id DESC LIMIT ${SYNC_HISTORY_READ_ROWS}`,
  );
  return rows.map((row) => ({
    syncedAt: row.synced_at,
    module: row.module,
    pushed: row.pushed,
    pulled: row.pulled,
    deleted: row.deleted,
    ...(row.error === null ? {} : { error: row.error }),
    details: readDetails(row.details),
  }));
}

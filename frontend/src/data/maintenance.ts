import type { SqlDatabase, SqlStatement } from "../host";
import { readAppSettingOn, writeAppSettingOn } from "./app-settings";

export const LAST_VACUUM_SETTING_KEY = "maintenance.lastVacuumAt";
export const VACUUM_MIN_INTERVAL_MS = 720 * 3_600_000;
export const VACUUM_MIN_FREE_BYTES = 10 * 1024 * 1024;
export const VACUUM_MIN_FREE_FRACTION = 0.1;
export const DEFAULT_PAGE_SIZE = 4096;
export const SYNC_HISTORY_RETENTION_DAYS = 10;

export interface MaintenanceOptions {
  // The clock; tests inject one.
  now?: () => Date;
}

// Whether enough time has passed since the last VACUUM (its stored time, "" for none).
export function vacuumIntervalElapsed(lastVacuumAt: string, now: Date): boolean {
  const last = lastVacuumAt === "" ? 0 : Date.parse(lastVacuumAt);
  if (!Number.isFinite(last)) return true;
  const elapsed = now.getTime() - last;
  // A time in the future (written under a wrong clock) counts as no VACUUM, or it
  // would hold maintenance off until long after that time.
  return elapsed < 0 || elapsed >= VACUUM_MIN_INTERVAL_MS;
}

// Whether the free-list pages are enough, in bytes and as a share of the file, to vacuum.
export function enoughFreeSpace(pageCount: number, freelistCount: number, pageSize: number): boolean {
  const freeBytes = freelistCount * pageSize;
  const freeFraction = pageCount > 0 ? freelistCount / pageCount : 0;
  return freeBytes >= VACUUM_MIN_FREE_BYTES && freeFraction >= VACUUM_MIN_FREE_FRACTION;
}

export async function clearWorkoutRawPayloads(database: SqlDatabase): Promise<void> {
  await database.execute("UPDATE workout_sessions SET raw_payload = NULL WHERE raw_payload IS NOT NULL");
  await database.execute("UPDATE workout_set_entries SET raw_payload = NULL WHERE raw_payload IS NOT NULL");
}

/** The statement that drops sync history entries older than the retention. */
export function pruneSyncHistoryStatement(now: Date = new Date()): SqlStatement {
  const cutoff = new Date(now.getTime() - SYNC_HISTORY_RETENTION_DAYS * 86_400_000).toISOString();
  return { query: "DELETE FROM sync_history WHERE julianday(synced_at) < julianday($1)", values: [cutoff] };
}

export async function pruneSyncHistory(database: SqlDatabase, now: Date = new Date()): Promise<void> {
  const { query, values } = pruneSyncHistoryStatement(now);
  await database.execute(query, values);
}

async function pragmaNumber(database: SqlDatabase, pragma: string): Promise<number | undefined> {
  const rows = await database.select<Record<string, unknown>>(`PRAGMA ${pragma}`);
  const value = rows[0]?.[pragma];
  return typeof value === "number" ? value : undefined;
}

// Returns whether it vacuumed.
export async function vacuumIfNeeded(database: SqlDatabase, now: Date = new Date()): Promise<boolean> {
  if (!vacuumIntervalElapsed(await readAppSettingOn(database, LAST_VACUUM_SETTING_KEY), now)) return false;
  const [pageCount, freelistCount, pageSize] = await Promise.all([
    pragmaNumber(database, "page_count"),
    pragmaNumber(database, "freelist_count"),
    pragmaNumber(database, "page_size"),
  ]);
  if (!enoughFreeSpace(pageCount ?? 0, freelistCount ?? 0, pageSize ?? DEFAULT_PAGE_SIZE)) return false;
  await database.execute("VACUUM");
  await writeAppSettingOn(database, LAST_VACUUM_SETTING_KEY, now.toISOString());
  return true;
}

// The last step of the schema routine. Clearing payloads and pruning the history
// fail the routine; VACUUM and optimize only log.
export async function runDatabaseMaintenance(database: SqlDatabase, options: MaintenanceOptions = {}): Promise<void> {
  const now = options.now ?? (() => new Date());
  await clearWorkoutRawPayloads(database);
  await pruneSyncHistory(database, now());
  try {
    await vacuumIfNeeded(database, now());
    await database.execute("PRAGMA optimize");
  } catch (error) {
    console.warn("Database maintenance skipped", error);
  }
}

import { nowIso, openRepositoryDatabase, recordDeletion } from "../../data";
import type { SleepEntry } from "../model/types";
import { periodRange } from "./period";
import { clampedInteger, numberOrNull, text, trimmedTo, type Row } from "./rows";

export const SLEEP_NOTE_MAX_LENGTH = 200;

export const sleepId = (date: string) => `tracker-sleep:${date}`;

const toSleep = (row: Row): SleepEntry => ({
  id: text(row.id),
  date: text(row.date),
  bedtimeMinutes: numberOrNull(row.bedtime_minutes),
  wakeMinutes: numberOrNull(row.wake_minutes),
  durationMinutes: numberOrNull(row.duration_minutes),
  quality: numberOrNull(row.quality),
  note: text(row.note),
});

export async function loadSleepEntries(year: number, month?: number | null): Promise<SleepEntry[]> {
  const database = await openRepositoryDatabase();
  const { from, to } = periodRange(year, month);
  const rows = await database.select<Row>(
    `SELECT id, date, bedtime_minutes, wake_minutes, duration_minutes, quality, note FROM tracker_sleep_entries
     WHERE date BETWEEN $1 AND $2 ORDER BY date`,
    [from, to],
  );
  return rows.map(toSleep);
}

export interface SleepInput {
  bedtimeMinutes?: number | null;
  wakeMinutes?: number | null;
  durationMinutes?: number | null;
  quality?: number | null;
  note?: string;
}

/** Stores the night of the date; without a record, deletes it (and records the deletion). */
export async function saveSleepEntry(date: string, sleep: SleepInput | null): Promise<void> {
  const database = await openRepositoryDatabase();
  const id = sleepId(date);
  if (!sleep) {
    await recordDeletion(database, "tracker_sleep_entries", id);
    await database.execute("DELETE FROM tracker_sleep_entries WHERE id = $1", [id]);
    return;
  }
  const now = nowIso();
  await database.execute(
    `INSERT INTO tracker_sleep_entries (id, date, bedtime_minutes, wake_minutes, duration_minutes, quality, note, created_at, updated_at)
     VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $8)
     ON CONFLICT(id) DO UPDATE SET bedtime_minutes = excluded.bedtime_minutes, wake_minutes = excluded.wake_minutes,
       duration_minutes = excluded.duration_minutes, quality = excluded.quality, note = excluded.note, updated_at = excluded.updated_at`,
    [
      id,
      date,
      clampedInteger(sleep.bedtimeMinutes, 0, 1439),
      clampedInteger(sleep.wakeMinutes, 0, 1439),
      clampedInteger(sleep.durationMinutes, 1, 1440),
      clampedInteger(sleep.quality, 1, 5),
      trimmedTo(sleep.note, SLEEP_NOTE_MAX_LENGTH),
      now,
    ],
  );
}

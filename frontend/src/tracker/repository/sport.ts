import { nowIso, openRepositoryDatabase, recordDeletion } from "../../data";
import type { SportEntry } from "../model/types";
import { periodRange } from "./period";
import { numberOrNull, text, type Row } from "./rows";

const toSportEntry = (row: Row): SportEntry => ({
  id: text(row.id),
  date: text(row.date),
  activityType: text(row.activity_type),
  minutes: numberOrNull(row.minutes),
  createdAt: text(row.created_at),
  updatedAt: text(row.updated_at),
});

export async function loadSportEntries(year: number, month?: number | null): Promise<SportEntry[]> {
  const database = await openRepositoryDatabase();
  const { from, to } = periodRange(year, month);
  const rows = await database.select<Row>(
    `SELECT id, date, activity_type, minutes, created_at, updated_at FROM tracker_sport_entries
     WHERE date BETWEEN $1 AND $2 ORDER BY date, created_at, id`,
    [from, to],
  );
  return rows.map(toSportEntry);
}

/**
 * Stores a sport entry of the date under the given id: a new one when the id is unknown (the
 * day dialog keeps a new line to itself until it has an activity or minutes), else its change.
 */
export async function saveSportEntry(id: string, date: string, { activityType, minutes }: { activityType: string; minutes: number | null }): Promise<void> {
  const database = await openRepositoryDatabase();
  const now = nowIso();
  await database.execute(
    `INSERT INTO tracker_sport_entries (id, date, activity_type, minutes, created_at, updated_at) VALUES ($1, $2, $3, $4, $5, $5)
     ON CONFLICT(id) DO UPDATE SET date = excluded.date, activity_type = excluded.activity_type, minutes = excluded.minutes, updated_at = excluded.updated_at`,
    [id, date, activityType.trim(), sportMinutes(minutes), now],
  );
}

/** Minutes rounded and at least 0; null for no minutes. */
export function sportMinutes(minutes: number | null | undefined): number | null {
  return typeof minutes === "number" && Number.isFinite(minutes) ? Math.max(0, Math.round(minutes)) : null;
}

export async function deleteSportEntry(id: string): Promise<void> {
  const database = await openRepositoryDatabase();
  await recordDeletion(database, "tracker_sport_entries", id);
  await database.execute("DELETE FROM tracker_sport_entries WHERE id = $1", [id]);
}

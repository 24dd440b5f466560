import { nowIso, openRepositoryDatabase, recordDeletion } from "../../data";
import { dateText } from "../../shell/dates";
import { flag, numberOrNull, text, trimmedTo, type Row } from "./rows";
import { hexColorOr } from "../../data/color";
import { DEFAULT_HABIT_COLOR } from "../model/habits";

export const BLOCK_NOTE_MAX_LENGTH = 160;

export interface TimeActivity {
  id: string;
  name: string;
  color: string;
  position: number;
  archived: boolean;
}

export interface TimeBlock {
  id: string;
  activityId: string;
  date: string;
  startedAt: string;
  endedAt: string;
  note: string;
}

const toActivity = (row: Row): TimeActivity => ({
  id: text(row.id),
  name: text(row.name),
  color: hexColorOr(row.color, DEFAULT_HABIT_COLOR),
  position: numberOrNull(row.position) ?? 0,
  archived: flag(row.archived),
});

/** Every activity: the active ones first, then by position and name. */
export async function loadTimeDurnixActivities(): Promise<TimeActivity[]> {
  const database = await openRepositoryDatabase();
  const rows = await database.select<Row>(
    "SELECT id, name, color, position, archived FROM time_durnix_activities ORDER BY archived, position, name COLLATE NOCASE, id",
  );
  return rows.map(toActivity);
}

/** Adds an activity at the end; one of the same name (in any case) gets the colour and is shown again. */
export async function createTimeDurnixActivity({ name, color }: { name: string; color: string }): Promise<string | null> {
  const trimmed = name.trim();
  if (trimmed === "") return null;
  const database = await openRepositoryDatabase();
  const now = nowIso();
  const [existing] = await database.select<{ id: string }>("SELECT id FROM time_durnix_activities WHERE name = $1", [trimmed]);
  if (existing) {
    await database.execute("UPDATE time_durnix_activities SET color = $1, archived = 0, updated_at = $2 WHERE id = $3", [
      color,
      now,
      existing.id,
    ]);
    return existing.id;
  }
  const id = crypto.randomUUID();
  await database.execute(
    `INSERT INTO time_durnix_activities (id, name, color, position, archived, created_at, updated_at)
     VALUES ($1, $2, $3, (SELECT COALESCE(MAX(position), -1) + 1 FROM time_durnix_activities), 0, $4, $4)`,
    [id, trimmed, color, now],
  );
  return id;
}

export async function updateTimeDurnixActivity({
  id,
  name,
  color,
  archived,
}: {
  id: string;
  name: string;
  color: string;
  archived: boolean;
}): Promise<void> {
  const trimmed = name.trim();
  if (trimmed === "") return;
  const database = await openRepositoryDatabase();
  await database.execute("UPDATE time_durnix_activities SET name = $1, color = $2, archived = $3, updated_at = $4 WHERE id = $5", [
    trimmed,
    color,
    archived ? 1 : 0,
    nowIso(),
    id,
  ]);
}

export async function archiveTimeDurnixActivity(id: string): Promise<void> {
  const database = await openRepositoryDatabase();
  await database.execute("UPDATE time_durnix_activities SET archived = 1, updated_at = $1 WHERE id = $2", [nowIso(), id]);
}

const toBlock = (row: Row): TimeBlock => ({
  id: text(row.id),
  activityId: text(row.activity_id),
  date: text(row.date),
  startedAt: text(row.started_at),
  endedAt: text(row.ended_at),
  note: text(row.note),
});

/** The blocks dated between two dates (inclusive), by start. */
export async function loadTimeDurnixBlocks(from: string, to: string): Promise<TimeBlock[]> {
  const database = await openRepositoryDatabase();
  const rows = await database.select<Row>(
    `SELECT id, activity_id, date, started_at, ended_at, note FROM time_durnix_blocks
     WHERE date BETWEEN $1 AND $2 ORDER BY started_at, id`,
    [from, to],
  );
  return rows.map(toBlock);
}

function readTime(value: string | Date): Date | null {
  const time = value instanceof Date ? new Date(value.getTime()) : new Date(value);
  return Number.isNaN(time.getTime()) ? null : time;
}

/**
 * Stores a block dated by its start's local day; refused (null) without an activity,
 * with an unreadable time, or when it does not end after it starts.
 */
export async function createTimeDurnixBlock({
  activityId,
  startedAt,
  endedAt,
  note,
}: {
  activityId: string;
  startedAt: string | Date;
  endedAt: string | Date;
  note?: string;
}): Promise<string | null> {
  const start = readTime(startedAt);
  const end = readTime(endedAt);
  if (activityId.trim() === "" || !start || !end || end.getTime() <= start.getTime()) return null;
  const database = await openRepositoryDatabase();
  const id = crypto.randomUUID();
  const now = nowIso();
  await database.execute(
    `INSERT INTO time_durnix_blocks (id, activity_id, date, started_at, ended_at, note, created_at, updated_at)
     VALUES ($1, $2, $3, $4, $5, $6, $7, $7)`,
    [id, activityId.trim(), dateText(start), start.toISOString(), end.toISOString(), trimmedTo(note, BLOCK_NOTE_MAX_LENGTH), now],
  );
  return id;
}

export async function deleteTimeDurnixBlock(id: string): Promise<void> {
  const database = await openRepositoryDatabase();
  await recordDeletion(database, "time_durnix_blocks", id);
  await database.execute("DELETE FROM time_durnix_blocks WHERE id = $1", [id]);
}

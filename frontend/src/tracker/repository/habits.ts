import { nowIso, openRepositoryDatabase, recordDeletion } from "../../data";
import { seedHabitPreferences } from "../../data/schema/seeds/tracker-seeds";
import {
  CUSTOM_HABIT_FALLBACK_LABEL,
  DEFAULT_HABIT_COLOR,
  DELETABLE_DEFAULT_HABIT_KEYS,
  NON_DELETABLE_HABIT_KEYS,
  defaultHabitLabel,
} from "../model/habits";
import type { HabitPreference } from "../model/types";
import { flag, numberOrNull, text, type Row } from "./rows";
import { hexColorOr } from "../../data/color";

const toPreference = (row: Row): HabitPreference => ({
  key: text(row.habit_key),
  label: text(row.label),
  color: hexColorOr(row.color, DEFAULT_HABIT_COLOR),
  hidden: flag(row.hidden),
  position: numberOrNull(row.position) ?? 0,
});

export async function loadHabitPreferences(): Promise<HabitPreference[]> {
  const database = await openRepositoryDatabase();
  const rows = await database.select<Row>(
    "SELECT habit_key, label, color, hidden, position FROM tracker_habit_preferences ORDER BY position, habit_key",
  );
  return rows.map(toPreference);
}

export interface HabitPreferenceInput {
  habitKey: string;
  label: string;
  color: string;
  hidden: boolean;
  position?: number | null;
}

/** Seeds the built-in habits, then stores one habit's label, colour, visibility and place. */
export async function saveHabitPreference({ habitKey, label, color, hidden, position }: HabitPreferenceInput): Promise<void> {
  const database = await openRepositoryDatabase();
  await seedHabitPreferences(database);
  const key = habitKey.trim();
  if (key === "") return;
  let place = typeof position === "number" && Number.isFinite(position) ? Math.round(position) : null;
  if (place === null) {
    const [stored] = await database.select<{ position: number }>("SELECT position FROM tracker_habit_preferences WHERE habit_key = $1", [key]);
    if (stored) place = stored.position;
  }
  if (place === null) {
    const [{ highest }] = await database.select<{ highest: number | null }>("SELECT MAX(position) AS highest FROM tracker_habit_preferences");
    place = (highest ?? -1) + 1;
  }
  await database.execute(
    `INSERT INTO tracker_habit_preferences (habit_key, label, color, hidden, position, updated_at) VALUES ($1, $2, $3, $4, $5, $6)
     ON CONFLICT(habit_key) DO UPDATE SET label = excluded.label, color = excluded.color, hidden = excluded.hidden,
       position = excluded.position, updated_at = excluded.updated_at`,
    [
      key,
      label.trim() || defaultHabitLabel(key) || CUSTOM_HABIT_FALLBACK_LABEL,
      color.trim() || DEFAULT_HABIT_COLOR,
      hidden ? 1 : 0,
      place,
      nowIso(),
    ],
  );
}

/** Deletes a habit's preference (core habits are refused: false); a deleted built-in one stays deleted. */
export async function deleteHabit(habitKey: string): Promise<boolean> {
  const key = habitKey.trim();
  if (key === "" || NON_DELETABLE_HABIT_KEYS.includes(key)) return false;
  const database = await openRepositoryDatabase();
  if (DELETABLE_DEFAULT_HABIT_KEYS.includes(key)) {
    await database.execute(
      `INSERT INTO tracker_deleted_default_habits (habit_key, deleted_at) VALUES ($1, $2)
       ON CONFLICT(habit_key) DO UPDATE SET deleted_at = excluded.deleted_at`,
      [key, nowIso()],
    );
  }
  await recordDeletion(database, "tracker_habit_preferences", key);
  await database.execute("DELETE FROM tracker_habit_preferences WHERE habit_key = $1", [key]);
  return true;
}

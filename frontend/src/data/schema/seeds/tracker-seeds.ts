import type { SqlDatabase } from "../../../host";
import { nowIso } from "../../clock";
import { insertRowsIntoEmpty } from "../columns";

export const SEED_TIMESTAMP = "2026-01-01T00:00:00.000Z";

export const DEFAULT_IMAGE_TAGS: readonly { name: string; color: string }[] = [
  { name: "Progressi", color: "#5e6bff" },
  { name: "Pasti", color: "#d7923e" },
  { name: "Allenamento", color: "#00a884" },
  { name: "Altro", color: "#7f6a56" },
];

export const DEFAULT_WORKOUT_ACTIVITIES: readonly { id: string; name: string }[] = [
  "Nessuno",
  "Palestra",
  "Corsa",
  "Camminata",
  "Bici",
  "Nuoto",
  "Yoga",
  "Calcio",
  "Padel",
  "Tennis",
  "Altro",
].map((name, index) => ({ id: `00000000-0000-4000-8000-000000000${201 + index}`, name }));

export const DEFAULT_HABITS: readonly { key: string; label: string; color: string; column: string }[] = [
  { key: "didWorkout", label: "Allenamento", color: "#00a884", column: "did_workout" },
  { key: "readBook", label: "Lettura", color: "#4784ff", column: "read_book" },
  { key: "stepsOver8000", label: "Obiettivo passi", color: "#4fd3c4", column: "steps_over_8000" },
  { key: "skincare", label: "Skincare", color: "#ae5dff", column: "skincare" },
  { key: "meditation", label: "Meditazione", color: "#00b69e", column: "meditation" },
  { key: "supplements", label: "Integratori", color: "#e9992a", column: "supplements" },
  { key: "avoidedReels", label: "Social detox", color: "#e6546e", column: "avoided_reels" },
];

export const DELETABLE_DEFAULT_HABIT_KEYS: readonly string[] = ["skincare", "meditation", "supplements", "avoidedReels"];

export async function seedImageTags(database: SqlDatabase): Promise<void> {
  const now = nowIso();
  await insertRowsIntoEmpty(
    database,
    "tracker_image_tags",
    ["id", "name", "color", "position", "created_at", "updated_at"],
    DEFAULT_IMAGE_TAGS.map((tag, position) => [crypto.randomUUID(), tag.name, tag.color, position, now, now]),
  );
}

export async function seedWorkoutActivities(database: SqlDatabase): Promise<void> {
  await insertRowsIntoEmpty(
    database,
    "tracker_workout_activities",
    ["id", "name", "position", "created_at", "updated_at"],
    DEFAULT_WORKOUT_ACTIVITIES.map((activity, position) => [activity.id, activity.name, position, SEED_TIMESTAMP, SEED_TIMESTAMP]),
  );
}

// Inserts the built-in habits that are missing (except deleted deletable ones) and
// puts every built-in habit back at its index, with its label when the stored one is blank.
export async function seedHabitPreferences(database: SqlDatabase): Promise<void> {
  const deleted = new Set(
    (await database.select<{ habit_key: string }>("SELECT habit_key FROM tracker_deleted_default_habits")).map((row) => row.habit_key),
  );
  const now = nowIso();
  for (const [position, habit] of DEFAULT_HABITS.entries()) {
    if (DELETABLE_DEFAULT_HABIT_KEYS.includes(habit.key) && deleted.has(habit.key)) continue;
    await database.execute(
      "INSERT INTO tracker_habit_preferences (habit_key, label, color, hidden, position, updated_at) " +
        "VALUES ($1, $2, $3, 0, $4, $5) ON CONFLICT(habit_key) DO NOTHING",
      [habit.key, habit.label, habit.color, position, now],
    );
    await database.execute(
      "UPDATE tracker_habit_preferences SET position = $2, label = CASE WHEN trim(label) = '' THEN $3 ELSE label END " +
        "WHERE habit_key = $1 AND (position <> $2 OR trim(label) = '')",
      [habit.key, position, habit.label],
    );
  }
}

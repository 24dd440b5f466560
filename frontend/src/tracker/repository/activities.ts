import { nowIso, openRepositoryDatabase, recordDeletion } from "../../data";
import type { WorkoutActivity } from "../model/types";
import { numberOrNull, text, type Row } from "./rows";

const toActivity = (row: Row): WorkoutActivity => ({
  id: text(row.id),
  name: text(row.name),
  position: numberOrNull(row.position) ?? 0,
});

export async function loadWorkoutActivities(): Promise<WorkoutActivity[]> {
  const database = await openRepositoryDatabase();
  const rows = await database.select<Row>("SELECT id, name, position FROM tracker_workout_activities ORDER BY position, created_at, id");
  return rows.map(toActivity);
}

/** Adds an activity at the end; a blank name, or one already listed (in any case), adds nothing. */
export async function createWorkoutActivity(name: string): Promise<void> {
  const trimmed = name.trim();
  if (trimmed === "") return;
  const database = await openRepositoryDatabase();
  const now = nowIso();
  await database.execute(
    `INSERT INTO tracker_workout_activities (id, name, position, created_at, updated_at)
     VALUES ($1, $2, (SELECT COALESCE(MAX(position), -1) + 1 FROM tracker_workout_activities), $3, $3)
     ON CONFLICT DO NOTHING`,
    [crypto.randomUUID(), trimmed, now],
  );
}

/** Deletes an activity (recorded) and numbers the rest 0, 1, 2 … in their order. */
export async function deleteWorkoutActivity(id: string): Promise<void> {
  const database = await openRepositoryDatabase();
  await database.transaction(async (transaction) => {
    await recordDeletion(transaction, "tracker_workout_activities", id);
    await transaction.execute("DELETE FROM tracker_workout_activities WHERE id = $1", [id]);
    await transaction.execute(
      `WITH ordered AS (SELECT id, ROW_NUMBER() OVER (ORDER BY position, created_at, id) - 1 AS place FROM tracker_workout_activities)
       UPDATE tracker_workout_activities SET position = (SELECT place FROM ordered WHERE ordered.id = tracker_workout_activities.id),
         updated_at = $1`,
      [nowIso()],
    );
  });
}

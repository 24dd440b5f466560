// What the tracker reads from the workout log and the food diary (their tables as the
// schema routine defines them; those modules own the writes).
import { openRepositoryDatabase } from "../../data";
import { loadDailyNutritionTotals as loadDiaryTotals } from "../../nutrition";
import type { NutritionTotals, WorkoutSessionLine } from "../model/types";
import { numberOrNull, text, type Row } from "./rows";

/** The sessions that are not hidden and are dated between two dates, each with its whole minutes. */
export async function loadWorkoutSessionLines(from: string, to: string): Promise<WorkoutSessionLine[]> {
  const database = await openRepositoryDatabase();
  const rows = await database.select<Row>(
    `SELECT id, performed_on, title, duration_seconds FROM workout_sessions
     WHERE ignored = 0 AND performed_on IS NOT NULL AND performed_on BETWEEN $1 AND $2
     ORDER BY performed_on, created_at, id`,
    [from, to],
  );
  return rows.map((row) => ({
    id: text(row.id),
    date: text(row.performed_on),
    title: text(row.title).trim(),
    minutes: Math.max(0, Math.round((numberOrNull(row.duration_seconds) ?? 0) / 60)),
  }));
}

/** The food diary's totals of each date between two dates that has entries of existing foods. */
export function loadDailyNutritionTotals(from: string, to: string): Promise<NutritionTotals[]> {
  return loadDiaryTotals({ from, to });
}

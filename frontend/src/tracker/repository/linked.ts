// What the tracker reads from the workout log and the food diary (their tables as the
// schema routine defines them; those modules own the writes).
import { openRepositoryDatabase } from "../../data";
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
export async function loadDailyNutritionTotals(from: string, to: string): Promise<NutritionTotals[]> {
  const database = await openRepositoryDatabase();
  const rows = await database.select<Row>(
    `SELECT m.date AS date,
       ROUND(SUM(f.kcal_per_100g * m.grams / 100.0), 2) AS kcal,
       ROUND(SUM(f.carbs_per_100g * m.grams / 100.0), 2) AS carbs,
       ROUND(SUM(f.protein_per_100g * m.grams / 100.0), 2) AS protein,
       ROUND(SUM(f.fats_per_100g * m.grams / 100.0), 2) AS fats,
       ROUND(SUM(COALESCE(f.sugars_per_100g, 0) * m.grams / 100.0), 2) AS sugars
     FROM nutrition_meal_entries m JOIN nutrition_foods f ON f.id = m.food_id
     WHERE m.date BETWEEN $1 AND $2 GROUP BY m.date ORDER BY m.date`,
    [from, to],
  );
  return rows.map((row) => ({
    date: text(row.date),
    kcalTotal: numberOrNull(row.kcal) ?? 0,
    proteinG: numberOrNull(row.protein) ?? 0,
    carbsG: numberOrNull(row.carbs) ?? 0,
    sugarsG: numberOrNull(row.sugars) ?? 0,
    fatsG: numberOrNull(row.fats) ?? 0,
  }));
}

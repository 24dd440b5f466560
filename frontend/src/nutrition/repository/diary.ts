// The food diary: entries per day and the daily totals.
import { nowIso, openRepositoryDatabase, recordDeletion } from "../../data";
import { numberOrNull, text, type Row } from "../../data/rows";
import type { DailyNutritionTotals, MealEntry } from "../types";
import { MEAL_ENTRY_COLUMNS, mealEntryFromRow } from "./rows";

/** A date's entries in creation order; without a date, every entry, newest date first. */
export async function loadMealEntries(date?: string): Promise<MealEntry[]> {
  const database = await openRepositoryDatabase();
  const rows =
    date === undefined
      ? await database.select<Row>(`SELECT ${MEAL_ENTRY_COLUMNS} FROM nutrition_meal_entries ORDER BY date DESC, created_at, id`)
      : await database.select<Row>(`SELECT ${MEAL_ENTRY_COLUMNS} FROM nutrition_meal_entries WHERE date = $1 ORDER BY created_at, id`, [date]);
  return rows.map(mealEntryFromRow);
}

export interface NewMealEntry {
  date: string;
  mealType: string;
  foodId: string;
  grams: number;
}

export async function addMealEntry(entry: NewMealEntry): Promise<string> {
  const database = await openRepositoryDatabase();
  const id = crypto.randomUUID();
  const now = nowIso();
  await database.execute(
    `INSERT INTO nutrition_meal_entries (${MEAL_ENTRY_COLUMNS}) VALUES ($1, $2, $3, $4, $5, $6, $6)`,
    [id, entry.date, entry.mealType, entry.foodId, entry.grams, now],
  );
  return id;
}

export async function updateMealEntryGrams({ entryId, grams }: { entryId: string; grams: number }): Promise<void> {
  const database = await openRepositoryDatabase();
  await database.execute("UPDATE nutrition_meal_entries SET grams = $2, updated_at = $3 WHERE id = $1", [entryId, Math.max(1, grams), nowIso()]);
}

export async function deleteMealEntry(id: string): Promise<void> {
  const database = await openRepositoryDatabase();
  await recordDeletion(database, "nutrition_meal_entries", id);
  await database.execute("DELETE FROM nutrition_meal_entries WHERE id = $1", [id]);
}

/**
 * Per date with entries of existing foods: the sums of value per 100 g x grams / 100, rounded
 * to 2 decimals (missing sugars count 0). All dates, or those from `from` to `to`.
 */
export async function loadDailyNutritionTotals(range?: { from: string; to: string }): Promise<DailyNutritionTotals[]> {
  const database = await openRepositoryDatabase();
  const where = range ? "WHERE m.date BETWEEN $1 AND $2" : "";
  const rows = await database.select<Row>(
    `SELECT m.date AS date,
       ROUND(SUM(f.kcal_per_100g * m.grams / 100.0), 2) AS kcal,
       ROUND(SUM(f.carbs_per_100g * m.grams / 100.0), 2) AS carbs,
       ROUND(SUM(f.protein_per_100g * m.grams / 100.0), 2) AS protein,
       ROUND(SUM(f.fats_per_100g * m.grams / 100.0), 2) AS fats,
       ROUND(SUM(COALESCE(f.sugars_per_100g, 0) * m.grams / 100.0), 2) AS sugars
     FROM nutrition_meal_entries m JOIN nutrition_foods f ON f.id = m.food_id
     ${where} GROUP BY m.date ORDER BY m.date`,
    range ? [range.from, range.to] : [],
  );
  return rows.map((row) => ({
    date: text(row.date),
    kcalTotal: numberOrNull(row.kcal) ?? 0,
    carbsG: numberOrNull(row.carbs) ?? 0,
    proteinG: numberOrNull(row.protein) ?? 0,
    fatsG: numberOrNull(row.fats) ?? 0,
    sugarsG: numberOrNull(row.sugars) ?? 0,
  }));
}

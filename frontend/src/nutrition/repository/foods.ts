// Foods, favourites and recent foods.
import { nowIso, openRepositoryDatabase, recordDeletionsForQuery } from "../../data";
import { newId, trimmedOrNull } from "../../data/repository-helpers";
import type { Row } from "../../data/rows";
import type { SqlDatabase } from "../../host";
import { BARCODE_FOOD_PREFIX, RECENT_FOODS_LIMIT } from "../constants";
import type { NutritionFood, NutritionFoodInput } from "../types";
import { FOOD_COLUMNS, foodFromRow } from "./rows";

export async function loadNutritionFoods(): Promise<NutritionFood[]> {
  const database = await openRepositoryDatabase();
  const rows = await database.select<Row>(`SELECT ${FOOD_COLUMNS} FROM nutrition_foods ORDER BY name COLLATE NOCASE, id`);
  return rows.map(foodFromRow);
}

/** The digits of a text when there are 8 to 14 of them, else null. */
export function normalizeBarcode(value: string | null | undefined): string | null {
  const digits = (value ?? "").replace(/\D/g, "");
  return digits.length >= 8 && digits.length <= 14 ? digits : null;
}

export function barcodeFoodId(digits: string): string {
  return `${BARCODE_FOOD_PREFIX}${digits}`;
}

/** A food carrying the barcode: the one whose id is made of it first, else the latest updated. */
export async function findFoodIdByBarcode(database: SqlDatabase, digits: string): Promise<string | null> {
  const rows = await database.select<{ id: string }>(
    "SELECT id FROM nutrition_foods WHERE barcode = $1 ORDER BY (id = $2) DESC, updated_at DESC, id LIMIT 1",
    [digits, barcodeFoodId(digits)],
  );
  return rows[0]?.id ?? null;
}

/**
 * Inserts or updates a food; answers its id. Without an id, a valid barcode finds the food
 * that has it (or names a new one), so saving a known barcode updates that food.
 */
export async function saveNutritionFood(food: NutritionFoodInput, given?: SqlDatabase): Promise<string> {
  const database = given ?? (await openRepositoryDatabase());
  const barcode = normalizeBarcode(food.barcode);
  let id = food.id?.trim() ?? "";
  if (id === "" && barcode) id = (await findFoodIdByBarcode(database, barcode)) ?? barcodeFoodId(barcode);
  id = newId(id);
  const now = nowIso();
  await database.execute(
    `INSERT INTO nutrition_foods (${FOOD_COLUMNS})
     VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $13)
     ON CONFLICT(id) DO UPDATE SET name = excluded.name, brand = excluded.brand, barcode = excluded.barcode,
       category = excluded.category, kcal_per_100g = excluded.kcal_per_100g, carbs_per_100g = excluded.carbs_per_100g,
       protein_per_100g = excluded.protein_per_100g, fats_per_100g = excluded.fats_per_100g,
       sugars_per_100g = excluded.sugars_per_100g, salt_per_100g = excluded.salt_per_100g,
       default_grams = excluded.default_grams, updated_at = excluded.updated_at`,
    [
      id,
      food.name.trim(),
      trimmedOrNull(food.brand),
      barcode,
      food.category,
      food.kcalPer100g,
      food.carbsPer100g,
      food.proteinPer100g,
      food.fatsPer100g,
      food.sugarsPer100g,
      food.saltPer100g,
      food.defaultGrams,
      now,
    ],
  );
  return id;
}

/** Deletes a food with its favourite, diary entries and planner entries, all or nothing. */
/** How many diary and planner entries use the food: they go with it when it is deleted. */
export async function countFoodUses(foodId: string): Promise<{ diaryEntries: number; plannerEntries: number }> {
  const database = await openRepositoryDatabase();
  const [row] = await database.select<{ diary: number; planner: number }>(
    `SELECT (SELECT COUNT(*) FROM nutrition_meal_entries WHERE food_id = $1) AS diary,
            (SELECT COUNT(*) FROM nutrition_planner_entries WHERE food_id = $1) AS planner`,
    [foodId],
  );
  return { diaryEntries: Number(row?.diary ?? 0), plannerEntries: Number(row?.planner ?? 0) };
}

export async function deleteNutritionFood(foodId: string): Promise<void> {
  const database = await openRepositoryDatabase();
  await database.transaction(async (tx) => {
    await tx.execute("DELETE FROM nutrition_food_favorites WHERE food_id = $1", [foodId]);
    await recordDeletionsForQuery(tx, "nutrition_meal_entries", "SELECT id FROM nutrition_meal_entries WHERE food_id = $1", [foodId]);
    await recordDeletionsForQuery(tx, "nutrition_planner_entries", "SELECT id FROM nutrition_planner_entries WHERE food_id = $1", [foodId]);
    await recordDeletionsForQuery(tx, "nutrition_foods", "SELECT id FROM nutrition_foods WHERE id = $1", [foodId]);
    await tx.execute("DELETE FROM nutrition_foods WHERE id = $1", [foodId]);
  });
}

export async function loadFavoriteFoodIds(): Promise<string[]> {
  const database = await openRepositoryDatabase();
  const rows = await database.select<{ food_id: string }>("SELECT food_id FROM nutrition_food_favorites ORDER BY created_at, food_id");
  return rows.map((row) => String(row.food_id));
}

export async function setFoodFavorite(foodId: string, on: boolean): Promise<void> {
  const database = await openRepositoryDatabase();
  if (on) {
    await database.execute("INSERT INTO nutrition_food_favorites (food_id, created_at) VALUES ($1, $2) ON CONFLICT(food_id) DO NOTHING", [
      foodId,
      nowIso(),
    ]);
  } else {
    await database.execute("DELETE FROM nutrition_food_favorites WHERE food_id = $1", [foodId]);
  }
}

/** The diary's foods by their latest entry, newest first. */
export async function loadRecentFoodIds(limit = RECENT_FOODS_LIMIT): Promise<string[]> {
  const database = await openRepositoryDatabase();
  const rows = await database.select<{ food_id: string }>(
    "SELECT food_id FROM nutrition_meal_entries GROUP BY food_id ORDER BY MAX(created_at) DESC, food_id LIMIT $1",
    [Math.max(0, Math.floor(limit))],
  );
  return rows.map((row) => String(row.food_id));
}

// Writes a FatSecret diary day into foods and diary entries, in one transaction: imported
// entries keep their FatSecret identity, so importing a day again updates the same rows and
// removes the ones FatSecret no longer has.
import { nowIso, openRepositoryDatabase, recordDeletions } from "../../data";
import type { SqlDatabase } from "../../host";
import { FATSECRET_ENTRY_PREFIX, UNCATEGORIZED } from "../constants";
import { barcodeFoodId, findFoodIdByBarcode, normalizeBarcode } from "../repository/foods";
import type { FatSecretFoodEntry } from "./commands";

export const FATSECRET_FOOD_NAME = "Alimento FatSecret";

async function importedFoodId(database: SqlDatabase, record: FatSecretFoodEntry, barcode: string | null): Promise<string> {
  if (barcode) return (await findFoodIdByBarcode(database, barcode)) ?? barcodeFoodId(barcode);
  return `fatsecret:food:${record.foodId}:serving:${record.servingId}`;
}

async function writeRecord(database: SqlDatabase, date: string, record: FatSecretFoodEntry, now: string): Promise<string> {
  const grams = Math.max(1, Number.isFinite(record.grams) ? record.grams : 1);
  const barcode = normalizeBarcode(record.barcode);
  const foodId = await importedFoodId(database, record, barcode);
  const per100 = (value: number) => (value / grams) * 100;
  // The brand is never written: a new food has none and an existing food keeps its own.
  await database.execute(
    `INSERT INTO nutrition_foods (id, name, brand, barcode, category, kcal_per_100g, carbs_per_100g, protein_per_100g,
       fats_per_100g, sugars_per_100g, salt_per_100g, default_grams, created_at, updated_at)
     VALUES ($1, $2, NULL, $3, $4, $5, $6, $7, $8, $9, NULL, 100, $10, $10)
     ON CONFLICT(id) DO UPDATE SET name = excluded.name, barcode = COALESCE(excluded.barcode, nutrition_foods.barcode),
       category = excluded.category, kcal_per_100g = excluded.kcal_per_100g, carbs_per_100g = excluded.carbs_per_100g,
       protein_per_100g = excluded.protein_per_100g, fats_per_100g = excluded.fats_per_100g,
       sugars_per_100g = excluded.sugars_per_100g, salt_per_100g = NULL, default_grams = 100, updated_at = excluded.updated_at`,
    [
      foodId,
      record.name.trim() || FATSECRET_FOOD_NAME,
      barcode,
      UNCATEGORIZED,
      per100(record.calories),
      per100(record.carbs),
      per100(record.protein),
      per100(record.fats),
      record.sugars === null ? null : per100(record.sugars),
      now,
    ],
  );
  const entryId = `${FATSECRET_ENTRY_PREFIX}${record.foodEntryId}`;
  await database.execute(
    `INSERT INTO nutrition_meal_entries (id, date, meal_type, food_id, grams, created_at, updated_at)
     VALUES ($1, $2, $3, $4, $5, $6, $6)
     ON CONFLICT(id) DO UPDATE SET date = excluded.date, meal_type = excluded.meal_type, food_id = excluded.food_id,
       grams = excluded.grams, updated_at = excluded.updated_at`,
    [entryId, date, record.mealType, foodId, grams, now],
  );
  return entryId;
}

/** Imports one day's records; answers how many were written. Nothing is kept when any step fails. */
export async function importFatSecretEntries(date: string, records: readonly FatSecretFoodEntry[]): Promise<number> {
  const database = await openRepositoryDatabase();
  return database.transaction(async (tx) => {
    const now = nowIso();
    const kept = new Set<string>();
    for (const record of records) kept.add(await writeRecord(tx, date, record, now));
    const imported = await tx.select<{ id: string }>(
      "SELECT id FROM nutrition_meal_entries WHERE date = $1 AND substr(id, 1, $2) = $3",
      [date, FATSECRET_ENTRY_PREFIX.length, FATSECRET_ENTRY_PREFIX],
    );
    const gone = imported.map((row) => String(row.id)).filter((id) => !kept.has(id));
    if (gone.length > 0) {
      await recordDeletions(tx, "nutrition_meal_entries", gone);
      for (const id of gone) await tx.execute("DELETE FROM nutrition_meal_entries WHERE id = $1", [id]);
    }
    return records.length;
  });
}

// What the food diary reads of the recipe book: each recipe's name, servings and totals, as a
// food is made from it (the recipes table as the schema routine defines it; the recipes module
// owns the writes and builds its full records on these fields).
import { openRepositoryDatabase } from "../../data";
import { numberOrNull, text, type Row } from "../../data/rows";
import type { RecipeAsFood } from "./recipeFood";

/** A recipe row's fields that a food made from it needs. */
export function recipeAsFoodFromRow(row: Row): RecipeAsFood {
  return {
    id: text(row.id),
    name: text(row.name),
    baseServings: Math.max(1, Math.round(numberOrNull(row.base_servings) ?? 1)),
    kcalTotal: numberOrNull(row.kcal_total) ?? 0,
    proteinG: numberOrNull(row.protein_g) ?? 0,
    carbsG: numberOrNull(row.carbs_g) ?? 0,
    fatsG: numberOrNull(row.fats_g) ?? 0,
  };
}

/** Every recipe, in the order of the recipe book (by name, then id). */
export async function loadRecipeChoices(): Promise<RecipeAsFood[]> {
  const database = await openRepositoryDatabase();
  const rows = await database.select<Row>(
    "SELECT id, name, base_servings, kcal_total, protein_g, carbs_g, fats_g FROM recipes ORDER BY name COLLATE NOCASE, id",
  );
  return rows.map(recipeAsFoodFromRow);
}

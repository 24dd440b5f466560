import type { SqlDatabase } from "../../../host";
import { insertRows, insertRowsIntoEmpty } from "../columns";
import { SEED_TIMESTAMP } from "./tracker-seeds";

export const SAMPLE_RECIPE_ID = "00000000-0000-4000-8000-000000000501";

// The sample recipe of a new database (none once it has a recipe).
export async function seedRecipes(database: SqlDatabase): Promise<void> {
  const placed = await insertRowsIntoEmpty(
    database,
    "recipes",
    ["id", "name", "description", "base_servings", "prep_minutes", "cook_minutes", "meal_category", "tags", "kcal_total", "protein_g", "carbs_g", "fats_g", "notes", "created_at", "updated_at"],
    [[SAMPLE_RECIPE_ID, "Ricetta di esempio", "Ricetta iniziale modificabile.", 1, 10, 5, "lunch", "[]", 0, 0, 0, 0, "", SEED_TIMESTAMP, SEED_TIMESTAMP]],
  );
  if (!placed) return;
  await insertRows(
    database,
    "recipe_ingredients",
    ["id", "recipe_id", "position", "name", "quantity", "unit", "category", "optional", "notes"],
    [
      ["00000000-0000-4000-8000-000000000502", SAMPLE_RECIPE_ID, 0, "ingrediente 1", 1, "pz", "", 0, ""],
      ["00000000-0000-4000-8000-000000000503", SAMPLE_RECIPE_ID, 1, "ingrediente 2", 1, "pz", "", 0, ""],
    ],
  );
  await insertRows(
    database,
    "recipe_steps",
    ["id", "recipe_id", "position", "text", "timer_seconds"],
    [["00000000-0000-4000-8000-000000000504", SAMPLE_RECIPE_ID, 0, "Qua sarà mostrato il procedimento, puoi anche inserire il timer", 300]],
  );
}

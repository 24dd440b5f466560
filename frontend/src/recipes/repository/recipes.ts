// Recipes with their ingredients, steps and pictures.
import { nowIso, openRepositoryDatabase, recordDeletionsForQuery } from "../../data";
import { newId, wholeOrNull } from "../../data/repository-helpers";
import { numberOrNull, text, type Row } from "../../data/rows";
import type { SqlDatabase, SqlValue } from "../../host";
import { recipeAsFoodFromRow } from "../../nutrition";
import { normalizeIngredientUnit, normalizeRecipeMealCategory, parseRecipeTags } from "../constants";
import type { Recipe, RecipeImage, RecipeIngredient, RecipeInput, RecipeStep } from "../types";

const RECIPE_COLUMNS =
  "id, name, description, base_servings, prep_minutes, cook_minutes, meal_category, tags, kcal_total, protein_g, carbs_g, fats_g, notes, created_at, updated_at";

const integerOrNull = (value: unknown): number | null => {
  const number = numberOrNull(value);
  return number === null ? null : Math.round(number);
};

function ingredientFromRow(row: Row): RecipeIngredient {
  return {
    id: text(row.id),
    recipeId: text(row.recipe_id),
    position: numberOrNull(row.position) ?? 0,
    name: text(row.name),
    quantity: numberOrNull(row.quantity) ?? 0,
    unit: normalizeIngredientUnit(row.unit),
    category: text(row.category),
    optional: numberOrNull(row.optional) === 1,
    notes: text(row.notes),
  };
}

function stepFromRow(row: Row): RecipeStep {
  return {
    id: text(row.id),
    recipeId: text(row.recipe_id),
    position: numberOrNull(row.position) ?? 0,
    text: text(row.text),
    timerSeconds: integerOrNull(row.timer_seconds),
  };
}

function imageFromRow(row: Row): RecipeImage {
  return {
    id: text(row.id),
    recipeId: text(row.recipe_id),
    imageDataUrl: text(row.image_data_url),
    createdAt: text(row.created_at),
    updatedAt: text(row.updated_at),
  };
}

function groupBy<T extends { recipeId: string }>(items: readonly T[]): Map<string, T[]> {
  const groups = new Map<string, T[]>();
  for (const item of items) {
    const list = groups.get(item.recipeId);
    if (list) list.push(item);
    else groups.set(item.recipeId, [item]);
  }
  return groups;
}

async function selectRecipes(database: SqlDatabase, id?: string): Promise<Recipe[]> {
  const one = id !== undefined;
  const where = (column: string) => (one ? `WHERE ${column} = $1` : "");
  const values: SqlValue[] = one ? [id] : [];
  const [recipes, ingredients, steps, images] = await Promise.all([
    database.select<Row>(`SELECT ${RECIPE_COLUMNS} FROM recipes ${where("id")} ORDER BY name COLLATE NOCASE, id`, values),
    database.select<Row>(`SELECT * FROM recipe_ingredients ${where("recipe_id")} ORDER BY recipe_id, position, id`, values),
    database.select<Row>(`SELECT * FROM recipe_steps ${where("recipe_id")} ORDER BY recipe_id, position, id`, values),
    database.select<Row>(`SELECT * FROM recipe_images ${where("recipe_id")} ORDER BY recipe_id, created_at, id`, values),
  ]);
  const ingredientsOf = groupBy(ingredients.map(ingredientFromRow));
  const stepsOf = groupBy(steps.map(stepFromRow));
  const imagesOf = groupBy(images.map(imageFromRow));
  return recipes.map((row) => {
    const asFood = recipeAsFoodFromRow(row);
    const recipeId = asFood.id;
    return {
      id: recipeId,
      name: asFood.name,
      description: text(row.description),
      baseServings: asFood.baseServings,
      prepMinutes: integerOrNull(row.prep_minutes),
      cookMinutes: integerOrNull(row.cook_minutes),
      mealCategory: normalizeRecipeMealCategory(row.meal_category),
      tags: parseRecipeTags(row.tags),
      kcalTotal: asFood.kcalTotal,
      proteinG: asFood.proteinG,
      carbsG: asFood.carbsG,
      fatsG: asFood.fatsG,
      notes: text(row.notes),
      createdAt: text(row.created_at),
      updatedAt: text(row.updated_at),
      ingredients: ingredientsOf.get(recipeId) ?? [],
      steps: stepsOf.get(recipeId) ?? [],
      images: imagesOf.get(recipeId) ?? [],
    };
  });
}

export async function loadRecipes(): Promise<Recipe[]> {
  return selectRecipes(await openRepositoryDatabase());
}

export async function loadRecipe(id: string): Promise<Recipe | null> {
  const [recipe] = await selectRecipes(await openRepositoryDatabase(), id);
  return recipe ?? null;
}

const ROWS_PER_INSERT = 100;

/** Inserts rows in a few multi-row statements. */
async function insertRows(database: SqlDatabase, table: string, columns: readonly string[], rows: readonly SqlValue[][]): Promise<void> {
  for (let start = 0; start < rows.length; start += ROWS_PER_INSERT) {
    const chunk = rows.slice(start, start + ROWS_PER_INSERT);
    const groups = chunk.map((_, r) => `(${columns.map((__, c) => `$${r * columns.length + c + 1}`).join(", ")})`);
    await database.execute(`INSERT INTO ${table} (${columns.join(", ")}) VALUES ${groups.join(", ")}`, chunk.flat());
  }
}

const finiteOr = (value: number | null | undefined, fallback: number) => (typeof value === "number" && Number.isFinite(value) ? value : fallback);

/**
 * Inserts or updates a recipe and replaces its ingredients and steps, in one transaction:
 * a failure anywhere leaves the recipe as it was.
 */
export async function saveRecipe(recipe: RecipeInput): Promise<string> {
  const database = await openRepositoryDatabase();
  const id = newId(recipe.id);
  await database.transaction(async (tx) => {
    const now = nowIso();
    await tx.execute(
      `INSERT INTO recipes (${RECIPE_COLUMNS}) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $14)
       ON CONFLICT(id) DO UPDATE SET name = excluded.name, description = excluded.description, base_servings = excluded.base_servings,
         prep_minutes = excluded.prep_minutes, cook_minutes = excluded.cook_minutes, meal_category = excluded.meal_category,
         tags = excluded.tags, kcal_total = excluded.kcal_total, protein_g = excluded.protein_g, carbs_g = excluded.carbs_g,
         fats_g = excluded.fats_g, notes = excluded.notes, updated_at = excluded.updated_at`,
      [
        id,
        recipe.name.trim(),
        recipe.description ?? "",
        Math.max(1, Math.round(finiteOr(recipe.baseServings, 1))),
        wholeOrNull(recipe.prepMinutes),
        wholeOrNull(recipe.cookMinutes),
        normalizeRecipeMealCategory(recipe.mealCategory),
        JSON.stringify(recipe.tags ?? []),
        finiteOr(recipe.kcalTotal, 0),
        finiteOr(recipe.proteinG, 0),
        finiteOr(recipe.carbsG, 0),
        finiteOr(recipe.fatsG, 0),
        recipe.notes ?? "",
        now,
      ],
    );
    await recordDeletionsForQuery(tx, "recipe_ingredients", "SELECT id FROM recipe_ingredients WHERE recipe_id = $1", [id]);
    await tx.execute("DELETE FROM recipe_ingredients WHERE recipe_id = $1", [id]);
    await insertRows(
      tx,
      "recipe_ingredients",
      ["id", "recipe_id", "position", "name", "quantity", "unit", "category", "optional", "notes"],
      recipe.ingredients.map((ingredient, position) => [
        crypto.randomUUID(),
        id,
        position,
        ingredient.name.trim(),
        finiteOr(ingredient.quantity, 0),
        normalizeIngredientUnit(ingredient.unit),
        ingredient.category ?? "",
        ingredient.optional ? 1 : 0,
        ingredient.notes ?? "",
      ]),
    );
    await recordDeletionsForQuery(tx, "recipe_steps", "SELECT id FROM recipe_steps WHERE recipe_id = $1", [id]);
    await tx.execute("DELETE FROM recipe_steps WHERE recipe_id = $1", [id]);
    await insertRows(
      tx,
      "recipe_steps",
      ["id", "recipe_id", "position", "text", "timer_seconds"],
      recipe.steps.map((step, position) => [crypto.randomUUID(), id, position, step.text, wholeOrNull(step.timerSeconds)]),
    );
  });
  return id;
}

/** Deletes a recipe with its ingredients, steps and pictures, recording the synchronised rows. */
export async function deleteRecipe(id: string): Promise<void> {
  const database = await openRepositoryDatabase();
  await database.transaction(async (tx) => {
    await recordDeletionsForQuery(tx, "recipe_ingredients", "SELECT id FROM recipe_ingredients WHERE recipe_id = $1", [id]);
    await recordDeletionsForQuery(tx, "recipe_steps", "SELECT id FROM recipe_steps WHERE recipe_id = $1", [id]);
    await recordDeletionsForQuery(tx, "recipes", "SELECT id FROM recipes WHERE id = $1", [id]);
    await tx.execute("DELETE FROM recipes WHERE id = $1", [id]);
  });
}

/** A copy named "<name> (copia)" with every field, ingredient and step, without pictures. */
export async function duplicateRecipe(id: string): Promise<string | null> {
  const recipe = await loadRecipe(id);
  if (!recipe) return null;
  return saveRecipe({
    name: `${recipe.name} (copia)`,
    description: recipe.description,
    baseServings: recipe.baseServings,
    prepMinutes: recipe.prepMinutes,
    cookMinutes: recipe.cookMinutes,
    mealCategory: recipe.mealCategory,
    tags: recipe.tags,
    kcalTotal: recipe.kcalTotal,
    proteinG: recipe.proteinG,
    carbsG: recipe.carbsG,
    fatsG: recipe.fatsG,
    notes: recipe.notes,
    ingredients: recipe.ingredients,
    steps: recipe.steps,
  });
}

export async function addRecipeImage({ recipeId, imageDataUrl }: { recipeId: string; imageDataUrl: string }): Promise<string> {
  const database = await openRepositoryDatabase();
  const id = crypto.randomUUID();
  const now = nowIso();
  await database.execute("INSERT INTO recipe_images (id, recipe_id, image_data_url, created_at, updated_at) VALUES ($1, $2, $3, $4, $4)", [
    id,
    recipeId,
    imageDataUrl,
    now,
  ]);
  return id;
}

export async function deleteRecipeImage(id: string): Promise<void> {
  const database = await openRepositoryDatabase();
  await database.execute("DELETE FROM recipe_images WHERE id = $1", [id]);
}

// A recipe used as a food: one serving weighs RECIPE_SERVING_GRAMS, so the food's values per
// 100 g follow from the recipe's totals per serving, whichever page writes the row.
import { RECIPE_CATEGORY, RECIPE_FOOD_PREFIX, RECIPE_SERVING_GRAMS } from "../constants";
import { saveNutritionFood } from "./foods";

export interface RecipeAsFood {
  id: string;
  name: string;
  baseServings: number;
  kcalTotal: number;
  carbsG: number;
  proteinG: number;
  fatsG: number;
}

export const recipeFoodId = (recipeId: string) => `${RECIPE_FOOD_PREFIX}${recipeId}`;

/** Grams of a number of servings of a recipe food. */
export const servingsToGrams = (servings: number) => servings * RECIPE_SERVING_GRAMS;

/** Writes (or overwrites) the food "recipe:<id>" with the recipe's current values; answers its id. */
export async function saveRecipeAsFood(recipe: RecipeAsFood): Promise<string> {
  const servings = recipe.baseServings > 0 ? recipe.baseServings : 1;
  const per100 = (total: number) => (total / servings) * (100 / RECIPE_SERVING_GRAMS);
  return saveNutritionFood({
    id: recipeFoodId(recipe.id),
    name: recipe.name,
    brand: null,
    barcode: null,
    category: RECIPE_CATEGORY,
    kcalPer100g: per100(recipe.kcalTotal),
    carbsPer100g: per100(recipe.carbsG),
    proteinPer100g: per100(recipe.proteinG),
    fatsPer100g: per100(recipe.fatsG),
    sugarsPer100g: null,
    saltPer100g: null,
    defaultGrams: RECIPE_SERVING_GRAMS,
  });
}

// The recipes module's vocabularies.

export const RECIPE_MEAL_CATEGORIES = ["breakfast", "lunch", "dinner", "snack", "dessert"] as const;
export type RecipeMealCategory = (typeof RECIPE_MEAL_CATEGORIES)[number];

/** The library's names of the meal categories. */
export const RECIPE_MEAL_SERVER_NAMES: Readonly<Record<RecipeMealCategory, string>> = {
  breakfast: "COLAZIONE",
  lunch: "PRANZO",
  dinner: "CENA",
  snack: "SNACK",
  dessert: "DESSERT",
};

export const RECIPE_TAGS = [
  "highProtein",
  "fast",
  "cheap",
  "mealPrep",
  "vegetarian",
  "lowCarb",
  "glutenFree",
  "bulk",
  "cut",
  "breakfast",
  "lunch",
  "dinner",
] as const;
export type RecipeTag = (typeof RECIPE_TAGS)[number];

/** The library's names of the tags. */
export const RECIPE_TAG_SERVER_NAMES: Readonly<Record<RecipeTag, string>> = {
  highProtein: "ALTA_PROTEINA",
  fast: "VELOCE",
  cheap: "ECONOMICA",
  mealPrep: "MEAL_PREP",
  vegetarian: "VEGETARIANA",
  lowCarb: "LOW_CARB",
  glutenFree: "SENZA_GLUTINE",
  bulk: "BULK",
  cut: "CUT",
  breakfast: "COLAZIONE",
  lunch: "PRANZO",
  dinner: "CENA",
};

export const INGREDIENT_UNITS = ["g", "kg", "ml", "l", "pz", "tbsp", "tsp", "cup"] as const;
export type IngredientUnit = (typeof INGREDIENT_UNITS)[number];

export const SERVING_CHOICES = [1, 2, 3, 4, 6, 8] as const;

export function normalizeIngredientUnit(value: unknown): IngredientUnit {
  return INGREDIENT_UNITS.includes(value as IngredientUnit) ? (value as IngredientUnit) : "g";
}

export function normalizeRecipeMealCategory(value: unknown): RecipeMealCategory {
  return RECIPE_MEAL_CATEGORIES.includes(value as RecipeMealCategory) ? (value as RecipeMealCategory) : "lunch";
}

/** The text elements of a stored JSON list; anything unreadable gives none. */
export function parseRecipeTags(stored: unknown): string[] {
  if (typeof stored !== "string") return [];
  try {
    const value: unknown = JSON.parse(stored);
    return Array.isArray(value) ? value.filter((tag): tag is string => typeof tag === "string") : [];
  } catch {
    return [];
  }
}

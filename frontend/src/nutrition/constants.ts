// The nutrition module's fixed vocabularies.

/** The diary's meals, in display order. */
export const DIARY_MEALS = ["breakfast", "snack", "lunch", "dinner"] as const;
export type DiaryMeal = (typeof DIARY_MEALS)[number];

/** The weekly planner's meal slots, in their fixed order. */
export const PLANNER_MEAL_SLOTS = ["breakfast", "snackMorning", "lunch", "snackAfternoon", "dinner", "snackEvening"] as const;
export type PlannerMealSlot = (typeof PLANNER_MEAL_SLOTS)[number];

export type PlannerMealTimes = Record<PlannerMealSlot, string>;

export const DEFAULT_MEAL_TIMES: Readonly<PlannerMealTimes> = {
  breakfast: "07:30",
  snackMorning: "10:30",
  lunch: "13:00",
  snackAfternoon: "16:30",
  dinner: "20:00",
  snackEvening: "22:30",
};

/** The slots' Italian names, used by the settings dialogs. */
export const PLANNER_SLOT_NAMES: Readonly<Record<PlannerMealSlot, string>> = {
  breakfast: "Colazione",
  snackMorning: "Spuntino mattina",
  lunch: "Pranzo",
  snackAfternoon: "Spuntino pomeriggio",
  dinner: "Cena",
  snackEvening: "Spuntino sera",
};

export const UNCATEGORIZED = "Senza categoria";
export const RECIPE_CATEGORY = "Ricetta";

/** Food categories in order: the stored (Italian) value and the label key's last part. */
export const FOOD_CATEGORIES = [
  { value: UNCATEGORIZED, key: "none" },
  { value: "Pasta", key: "pasta" },
  { value: "Pane", key: "bread" },
  { value: "Latticino", key: "dairy" },
  { value: "Formaggio", key: "cheese" },
  { value: "Frutta secca", key: "nuts" },
  { value: "Frutta", key: "fruit" },
  { value: "Affettati", key: "coldCuts" },
  { value: "Bevanda", key: "drink" },
  { value: "Condimento", key: "condiment" },
  { value: "Yogurt", key: "yogurt" },
  { value: "Verdure", key: "vegetables" },
  { value: "Dolci", key: "sweets" },
  { value: "Creme", key: "creams" },
  { value: "Muesli", key: "muesli" },
  { value: "Integratori", key: "supplements" },
  { value: "Legumi", key: "legumes" },
  { value: "Cracker", key: "crackers" },
  { value: "Sughi", key: "sauces" },
  { value: "Carne", key: "meat" },
  { value: "Pesce", key: "fish" },
  { value: RECIPE_CATEGORY, key: "recipe" },
] as const;

/** The label key of a stored category; unknown categories show as uncategorized. */
export function foodCategoryLabelKey(category: string): string {
  const found = FOOD_CATEGORIES.find((entry) => entry.value === category);
  return `nutrition.category.${found ? found.key : "none"}`;
}

export const RECIPE_FOOD_PREFIX = "recipe:";
export const BARCODE_FOOD_PREFIX = "barcode:";
export const FATSECRET_ENTRY_PREFIX = "fatsecret:entry:";

/**
 * What one serving of a recipe food weighs: its per-100 g values are the values of one
 * serving, and every page that writes the food or adds it to the diary or the planner
 * counts a serving as this many grams.
 */
export const RECIPE_SERVING_GRAMS = 100;

/** The fixed day on which the import tab keeps a library of dishes imported from FatSecret. */
export const FATSECRET_LIBRARY_DATE = "2025-12-31";

/** Recent foods the page keeps. */
export const RECENT_FOODS_LIMIT = 20;

/** The app_settings key of one of the module's settings ("nutrition." and its name). */
export const nutritionSettingKey = (name: string) => `nutrition.${name}`;

// The nutrition module's face: what the rest of the front end uses of it. Re-exports only.
export { PLANNER_MEAL_SLOTS } from "./constants";
export type { PlannerMealSlot, PlannerMealTimes } from "./constants";
export { loadDailyNutritionTotals } from "./repository/diary";
export { loadNutritionFoods } from "./repository/foods";
export { addPlannerEntry, saveRecipeAsFood, servingsToGrams } from "./repository";
export { loadPlannerEntries } from "./repository/planner";
export { recipeAsFoodFromRow } from "./repository/recipeChoices";
export { nutritionStore } from "./store";
export type { NutritionFood, PlannerEntry } from "./types";

// The nutrition preferences the page and the settings share while the program runs.
import { createExternalStore } from "../shell/externalStore";
import { DEFAULT_MEAL_TIMES, PLANNER_MEAL_SLOTS, type PlannerMealSlot, type PlannerMealTimes } from "./constants";
import { loadFatSecretLinkEnabled, loadPlannerMealTimes, loadPlannerVisibleMeals } from "./repository";

export interface NutritionPreferences {
  plannerVisibleMeals: PlannerMealSlot[];
  plannerMealTimes: PlannerMealTimes;
  isFatSecretLinkEnabled: boolean;
}

export const nutritionStore = createExternalStore<NutritionPreferences>(() => ({
  plannerVisibleMeals: [...PLANNER_MEAL_SLOTS],
  plannerMealTimes: { ...DEFAULT_MEAL_TIMES },
  isFatSecretLinkEnabled: false,
}));

export async function reloadNutritionPreferences(): Promise<void> {
  const [plannerVisibleMeals, plannerMealTimes, isFatSecretLinkEnabled] = await Promise.all([
    loadPlannerVisibleMeals(),
    loadPlannerMealTimes(),
    loadFatSecretLinkEnabled(),
  ]);
  nutritionStore.update({ plannerVisibleMeals, plannerMealTimes, isFatSecretLinkEnabled });
}

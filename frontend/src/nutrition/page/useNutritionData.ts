// The records the nutrition page shows, loaded on mount and reloaded piece by piece after changes.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { useSyncApplied } from "../../shell/useSyncApplied";
import { FATSECRET_LIBRARY_DATE } from "../constants";
import {
  loadFavoriteFoodIds,
  loadMealEntries,
  loadNutritionFoods,
  loadNutritionGoals,
  loadPlannerEntries,
  loadRecentFoodIds,
  loadRecipeChoices,
  type RecipeAsFood,
} from "../repository";
import type { MealEntry, NutritionFood, NutritionGoals, PlannerEntry } from "../types";

export interface NutritionData {
  loaded: boolean;
  foods: NutritionFood[];
  foodsById: ReadonlyMap<string, NutritionFood>;
  recipes: RecipeAsFood[];
  favoriteIds: string[];
  recentIds: string[];
  dayEntries: MealEntry[];
  libraryEntries: MealEntry[];
  planner: PlannerEntry[];
  goals: NutritionGoals;
}

const NO_GOALS: NutritionGoals = { kcal: null, carbsG: null, proteinG: null, fatsG: null };

export function useNutritionData(date: string, reportError: (message: string) => void, loadFailure: string) {
  const [state, setState] = useState<Omit<NutritionData, "foodsById">>({
    loaded: false,
    foods: [],
    recipes: [],
    favoriteIds: [],
    recentIds: [],
    dayEntries: [],
    libraryEntries: [],
    planner: [],
    goals: NO_GOALS,
  });

  const guarded = useCallback(
    async (load: () => Promise<Partial<NutritionData>>) => {
      try {
        const patch = await load();
        setState((previous) => ({ ...previous, ...patch }));
      } catch (error) {
        console.error(loadFailure, error);
        reportError(loadFailure);
      }
    },
    [reportError, loadFailure],
  );

  const reload = useMemo(
    () => ({
      foods: () => guarded(async () => ({ foods: await loadNutritionFoods() })),
      recipes: () => guarded(async () => ({ recipes: await loadRecipeChoices() })),
      favorites: () => guarded(async () => ({ favoriteIds: await loadFavoriteFoodIds() })),
      recents: () => guarded(async () => ({ recentIds: await loadRecentFoodIds() })),
      day: (day: string) => guarded(async () => ({ dayEntries: await loadMealEntries(day) })),
      library: () => guarded(async () => ({ libraryEntries: await loadMealEntries(FATSECRET_LIBRARY_DATE) })),
      planner: () => guarded(async () => ({ planner: await loadPlannerEntries() })),
      goals: () => guarded(async () => ({ goals: await loadNutritionGoals() })),
    }),
    [guarded],
  );

  useEffect(() => {
    void guarded(async () => {
      const [foods, recipes, favoriteIds, recentIds, goals, planner, libraryEntries] = await Promise.all([
        loadNutritionFoods(),
        loadRecipeChoices(),
        loadFavoriteFoodIds(),
        loadRecentFoodIds(),
        loadNutritionGoals(),
        loadPlannerEntries(),
        loadMealEntries(FATSECRET_LIBRARY_DATE),
      ]);
      return { foods, recipes, favoriteIds, recentIds, goals, planner, libraryEntries, loaded: true };
    });
  }, [guarded]);

  useEffect(() => {
    void reload.day(date);
  }, [date, reload]);

  // A pull of another device's changes shows at once, here as in the shell's loaders.
  const shownDate = useRef(date);
  shownDate.current = date;
  useSyncApplied((modules) => {
    if (modules.includes("nutrition"))
      void Promise.all([reload.foods(), reload.day(shownDate.current), reload.recents(), reload.library(), reload.planner()]);
    if (modules.includes("recipes")) void reload.recipes();
  });

  const foodsById = useMemo(() => new Map(state.foods.map((food) => [food.id, food])), [state.foods]);
  return { data: { ...state, foodsById } as NutritionData, reload };
}

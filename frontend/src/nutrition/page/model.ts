// What the nutrition page computes from its records: amounts, totals, matches, the current slot.
import { formatNumber } from "../../shell/format";
import { PLANNER_MEAL_SLOTS, RECIPE_CATEGORY, RECIPE_FOOD_PREFIX, RECIPE_SERVING_GRAMS, type PlannerMealSlot, type PlannerMealTimes } from "../constants";
import type { RecipeAsFood } from "../repository";
import type { NutrientAmounts, NutritionFood } from "../types";

export const ZERO_AMOUNTS: NutrientAmounts = { kcal: 0, carbs: 0, protein: 0, fats: 0, sugars: 0 };

export function isRecipeFood(food: Pick<NutritionFood, "id" | "category">): boolean {
  return food.category === RECIPE_CATEGORY || food.id.startsWith(RECIPE_FOOD_PREFIX);
}

/** The values of `grams` of a food (nothing for a food that no longer exists). */
export function amountsOf(food: NutritionFood | undefined, grams: number): NutrientAmounts {
  if (!food) return ZERO_AMOUNTS;
  const part = grams / 100;
  return {
    kcal: food.kcalPer100g * part,
    carbs: food.carbsPer100g * part,
    protein: food.proteinPer100g * part,
    fats: food.fatsPer100g * part,
    sugars: (food.sugarsPer100g ?? 0) * part,
  };
}

export function sumAmounts(list: readonly NutrientAmounts[]): NutrientAmounts {
  return list.reduce(
    (sum, item) => ({ kcal: sum.kcal + item.kcal, carbs: sum.carbs + item.carbs, protein: sum.protein + item.protein, fats: sum.fats + item.fats, sugars: sum.sugars + item.sugars }),
    ZERO_AMOUNTS,
  );
}

/** Totals of entries whose food exists. */
export function totalsOf(entries: readonly { foodId: string; grams: number }[], foods: ReadonlyMap<string, NutritionFood>): NutrientAmounts {
  return sumAmounts(entries.map((entry) => amountsOf(foods.get(entry.foodId), entry.grams)));
}

export const formatKcal = (value: number, locale: string) => formatNumber(locale, value, 0);
export const formatMacro = (value: number, locale: string) => formatNumber(locale, value, 1);
export const formatSalt = (value: number, locale: string) => formatNumber(locale, value, 2);

/** An amount as the user reads it: servings for a recipe food, whole grams otherwise. */
export function formatAmount(food: NutritionFood | undefined, grams: number, servingsWord: string, locale: string): string {
  if (food && isRecipeFood(food)) {
    const servings = grams / RECIPE_SERVING_GRAMS;
    const decimals = Number.isInteger(servings) ? 0 : 1;
    return `${formatNumber(locale, servings, decimals)} ${servingsWord.toLocaleLowerCase(locale)}`;
  }
  return `${formatNumber(locale, grams, 0)} g`;
}

/** A part of a goal in percent, 0 to 100 (0 without a goal). */
export function goalPercent(value: number, goal: number | null): number {
  if (goal === null || goal <= 0) return 0;
  return Math.min(100, Math.max(0, (value / goal) * 100));
}

/** Monday 1 ... Sunday 7. */
export const weekdayOf = (date: Date) => ((date.getDay() + 6) % 7) + 1;

function minutesOf(time: string): number {
  const [hours, minutes] = time.split(":").map(Number);
  return hours * 60 + minutes;
}

/** The slot to highlight: the one begun less than an hour ago, else the next one, else none. */
export function highlightedSlot(visible: readonly PlannerMealSlot[], times: PlannerMealTimes, now: Date): PlannerMealSlot | null {
  const current = now.getHours() * 60 + now.getMinutes();
  const ordered = [...visible].sort((a, b) => minutesOf(times[a]) - minutesOf(times[b]));
  const running = ordered.find((slot) => minutesOf(times[slot]) <= current && current - minutesOf(times[slot]) < 60);
  return running ?? ordered.find((slot) => minutesOf(times[slot]) > current) ?? null;
}

export function visibleSlotsInOrder(visible: readonly PlannerMealSlot[]): PlannerMealSlot[] {
  return PLANNER_MEAL_SLOTS.filter((slot) => visible.includes(slot));
}

/** Foods whose name or brand holds the query, or whose barcode does. */
export function matchingFoods(foods: readonly NutritionFood[], query: string, limit: number, keep: (food: NutritionFood) => boolean = () => true): NutritionFood[] {
  const needle = query.trim().toLowerCase();
  if (needle === "") return [];
  return foods
    .filter(
      (food) =>
        keep(food) &&
        (food.name.toLowerCase().includes(needle) || (food.brand ?? "").toLowerCase().includes(needle) || (food.barcode ?? "").includes(needle)),
    )
    .slice(0, limit);
}

export function matchingRecipes<T extends Pick<RecipeAsFood, "name">>(recipes: readonly T[], query: string, limit: number): T[] {
  const needle = query.trim().toLowerCase();
  if (needle === "") return [];
  return recipes.filter((recipe) => recipe.name.toLowerCase().includes(needle)).slice(0, limit);
}

// The nutrition settings kept in app_settings: daily goals, planner preferences, the link flag.
import { openRepositoryDatabase, readAppSetting, writeAppSetting, writeAppSettingOn } from "../../data";
import { DEFAULT_MEAL_TIMES, PLANNER_MEAL_SLOTS, nutritionSettingKey, type PlannerMealSlot, type PlannerMealTimes } from "../constants";
import type { NutritionGoals } from "../types";

export const NUTRITION_SETTING_KEYS = {
  kcal: nutritionSettingKey("dailyKcalGoal"),
  carbsG: nutritionSettingKey("dailyCarbsGoal"),
  proteinG: nutritionSettingKey("dailyProteinGoal"),
  fatsG: nutritionSettingKey("dailyFatsGoal"),
  plannerVisibleMeals: nutritionSettingKey("plannerVisibleMeals"),
  plannerMealTimes: nutritionSettingKey("plannerMealTimes"),
  fatSecretLinkEnabled: nutritionSettingKey("fatSecretLinkEnabled"),
} as const;

const GOAL_FIELDS = ["kcal", "carbsG", "proteinG", "fatsG"] as const;

/** A stored goal: a finite number above 0, else none. */
function goalOf(stored: string): number | null {
  const value = stored.trim() === "" ? Number.NaN : Number(stored);
  return Number.isFinite(value) && value > 0 ? value : null;
}

export async function loadNutritionGoals(): Promise<NutritionGoals> {
  const values = await Promise.all(GOAL_FIELDS.map((field) => readAppSetting(NUTRITION_SETTING_KEYS[field])));
  return { kcal: goalOf(values[0]), carbsG: goalOf(values[1]), proteinG: goalOf(values[2]), fatsG: goalOf(values[3]) };
}

/** Stores the four goals together: none as an empty text, a number rounded and at least 0. */
export async function saveNutritionGoals(goals: NutritionGoals): Promise<void> {
  const database = await openRepositoryDatabase();
  await database.transaction(async (tx) => {
    for (const field of GOAL_FIELDS) {
      const value = goals[field];
      const stored = value === null || !Number.isFinite(value) ? "" : String(Math.max(0, Math.round(value)));
      await writeAppSettingOn(tx, NUTRITION_SETTING_KEYS[field], stored);
    }
  });
}

const isSlot = (value: unknown): value is PlannerMealSlot => PLANNER_MEAL_SLOTS.includes(value as PlannerMealSlot);

/** The stored list's known slots in stored order; all six when nothing readable is stored. */
export function parsePlannerVisibleMeals(stored: string): PlannerMealSlot[] {
  if (stored.trim() === "") return [...PLANNER_MEAL_SLOTS];
  let value: unknown;
  try {
    value = JSON.parse(stored);
  } catch {
    return [...PLANNER_MEAL_SLOTS];
  }
  return Array.isArray(value) ? value.filter(isSlot) : [...PLANNER_MEAL_SLOTS];
}

export async function loadPlannerVisibleMeals(): Promise<PlannerMealSlot[]> {
  return parsePlannerVisibleMeals(await readAppSetting(NUTRITION_SETTING_KEYS.plannerVisibleMeals));
}

export async function savePlannerVisibleMeals(slots: readonly string[]): Promise<void> {
  const known = [...new Set(slots.filter(isSlot))];
  await writeAppSetting(NUTRITION_SETTING_KEYS.plannerVisibleMeals, JSON.stringify(known));
}

/** Two-digit hours 00-23, a colon, two-digit minutes 00-59. */
export function isValidMealTime(value: string): boolean {
  return /^([01]\d|2[0-3]):[0-5]\d$/.test(value.trim());
}

/** The defaults with every valid time of the given object in place. */
export function mergeMealTimes(value: unknown): PlannerMealTimes {
  const merged: PlannerMealTimes = { ...DEFAULT_MEAL_TIMES };
  if (typeof value !== "object" || value === null || Array.isArray(value)) return merged;
  for (const slot of PLANNER_MEAL_SLOTS) {
    const time = (value as Record<string, unknown>)[slot];
    if (typeof time === "string" && isValidMealTime(time)) merged[slot] = time.trim();
  }
  return merged;
}

export function parsePlannerMealTimes(stored: string): PlannerMealTimes {
  try {
    return mergeMealTimes(stored.trim() === "" ? null : JSON.parse(stored));
  } catch {
    return { ...DEFAULT_MEAL_TIMES };
  }
}

export async function loadPlannerMealTimes(): Promise<PlannerMealTimes> {
  return parsePlannerMealTimes(await readAppSetting(NUTRITION_SETTING_KEYS.plannerMealTimes));
}

export async function savePlannerMealTimes(times: Partial<Record<string, string>>): Promise<void> {
  await writeAppSetting(NUTRITION_SETTING_KEYS.plannerMealTimes, JSON.stringify(mergeMealTimes(times)));
}

export async function loadFatSecretLinkEnabled(): Promise<boolean> {
  const stored = (await readAppSetting(NUTRITION_SETTING_KEYS.fatSecretLinkEnabled)).trim().toLowerCase();
  return stored === "1" || stored === "true";
}

export async function setFatSecretLinkEnabled(on: boolean): Promise<void> {
  await writeAppSetting(NUTRITION_SETTING_KEYS.fatSecretLinkEnabled, on ? "true" : "false");
}

// The nutrition tables' rows as records.
import { numberOrNull, text, textOrNull, type Row } from "../../data/rows";
import type { MealEntry, NutritionFood, PlannerEntry } from "../types";

export const FOOD_COLUMNS =
  "id, name, brand, barcode, category, kcal_per_100g, carbs_per_100g, protein_per_100g, fats_per_100g, sugars_per_100g, salt_per_100g, default_grams, created_at, updated_at";

export function foodFromRow(row: Row): NutritionFood {
  return {
    id: text(row.id),
    name: text(row.name),
    brand: textOrNull(row.brand),
    barcode: textOrNull(row.barcode),
    category: text(row.category),
    kcalPer100g: numberOrNull(row.kcal_per_100g) ?? 0,
    carbsPer100g: numberOrNull(row.carbs_per_100g) ?? 0,
    proteinPer100g: numberOrNull(row.protein_per_100g) ?? 0,
    fatsPer100g: numberOrNull(row.fats_per_100g) ?? 0,
    sugarsPer100g: numberOrNull(row.sugars_per_100g),
    saltPer100g: numberOrNull(row.salt_per_100g),
    defaultGrams: numberOrNull(row.default_grams) ?? 100,
    createdAt: text(row.created_at),
    updatedAt: text(row.updated_at),
  };
}

export const MEAL_ENTRY_COLUMNS = "id, date, meal_type, food_id, grams, created_at, updated_at";

export function mealEntryFromRow(row: Row): MealEntry {
  return {
    id: text(row.id),
    date: text(row.date),
    mealType: text(row.meal_type),
    foodId: text(row.food_id),
    grams: numberOrNull(row.grams) ?? 0,
    createdAt: text(row.created_at),
    updatedAt: text(row.updated_at),
  };
}

export const PLANNER_ENTRY_COLUMNS = "id, weekday, meal_slot, food_id, grams, position, created_at, updated_at";

export function plannerEntryFromRow(row: Row): PlannerEntry {
  return {
    id: text(row.id),
    weekday: numberOrNull(row.weekday) ?? 0,
    mealSlot: text(row.meal_slot),
    foodId: text(row.food_id),
    grams: numberOrNull(row.grams) ?? 0,
    position: numberOrNull(row.position) ?? 0,
    createdAt: text(row.created_at),
    updatedAt: text(row.updated_at),
  };
}

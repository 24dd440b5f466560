export interface NutritionFood {
  id: string;
  name: string;
  brand: string | null;
  barcode: string | null;
  category: string;
  kcalPer100g: number;
  carbsPer100g: number;
  proteinPer100g: number;
  fatsPer100g: number;
  sugarsPer100g: number | null;
  saltPer100g: number | null;
  defaultGrams: number;
  createdAt: string;
  updatedAt: string;
}

export type NutritionFoodInput = Omit<NutritionFood, "id" | "createdAt" | "updatedAt"> & { id?: string | null };

export interface MealEntry {
  id: string;
  date: string;
  /** A diary meal (`DiaryMeal`) as stored; rows from elsewhere may hold other words. */
  mealType: string;
  foodId: string;
  grams: number;
  createdAt: string;
  updatedAt: string;
}

export interface PlannerEntry {
  id: string;
  weekday: number;
  /** A planner slot (`PlannerMealSlot`) as stored. */
  mealSlot: string;
  foodId: string;
  grams: number;
  position: number;
  createdAt: string;
  updatedAt: string;
}

export interface DailyNutritionTotals {
  date: string;
  kcalTotal: number;
  carbsG: number;
  proteinG: number;
  fatsG: number;
  sugarsG: number;
}

export interface NutritionGoals {
  kcal: number | null;
  carbsG: number | null;
  proteinG: number | null;
  fatsG: number | null;
}

/** The values of an amount of food (or of several). */
export interface NutrientAmounts {
  kcal: number;
  carbs: number;
  protein: number;
  fats: number;
  sugars: number;
}

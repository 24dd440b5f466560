import type { IngredientUnit, RecipeMealCategory } from "./constants";

export interface RecipeIngredient {
  id: string;
  recipeId: string;
  position: number;
  name: string;
  quantity: number;
  unit: IngredientUnit;
  category: string;
  optional: boolean;
  notes: string;
}

export interface RecipeStep {
  id: string;
  recipeId: string;
  position: number;
  text: string;
  timerSeconds: number | null;
}

export interface RecipeImage {
  id: string;
  recipeId: string;
  imageDataUrl: string;
  createdAt: string;
  updatedAt: string;
}

export interface Recipe {
  id: string;
  name: string;
  description: string;
  baseServings: number;
  prepMinutes: number | null;
  cookMinutes: number | null;
  mealCategory: RecipeMealCategory;
  tags: string[];
  kcalTotal: number;
  proteinG: number;
  carbsG: number;
  fatsG: number;
  notes: string;
  createdAt: string;
  updatedAt: string;
  ingredients: RecipeIngredient[];
  steps: RecipeStep[];
  images: RecipeImage[];
}

export interface RecipeIngredientInput {
  name: string;
  quantity: number;
  unit: string;
  category?: string;
  optional?: boolean;
  notes?: string;
}

export interface RecipeStepInput {
  text: string;
  timerSeconds?: number | null;
}

export interface RecipeInput {
  id?: string | null;
  name: string;
  description?: string;
  baseServings: number;
  prepMinutes: number | null;
  cookMinutes: number | null;
  mealCategory: string;
  tags?: readonly string[];
  kcalTotal: number;
  proteinG: number;
  carbsG: number;
  fatsG: number;
  notes?: string;
  ingredients: readonly RecipeIngredientInput[];
  steps: readonly RecipeStepInput[];
}

// Recipe proposals: the first "recipe-proposal" block, normalised into a recipe to save.
import { findProposalBlock, parseBlock, withoutBlock } from "./blocks";
import { isPlainObject } from "../../shell/isPlainObject";

export const RECIPE_MEAL_CATEGORIES = ["breakfast", "lunch", "dinner", "snack", "dessert"] as const;
export const RECIPE_TAGS = ["highProtein", "fast", "cheap", "mealPrep", "vegetarian", "lowCarb", "glutenFree", "bulk", "cut", "breakfast", "lunch", "dinner"] as const;
export const INGREDIENT_UNITS = ["g", "kg", "ml", "l", "pz", "tbsp", "tsp", "cup"] as const;

export interface AiRecipeProposal {
  name: string;
  description: string;
  baseServings: number;
  prepMinutes: number | null;
  cookMinutes: number | null;
  mealCategory: string;
  tags: string[];
  kcalTotal: number;
  proteinG: number;
  carbsG: number;
  fatsG: number;
  notes: string;
  ingredients: Array<{ name: string; quantity: number; unit: string; category: string; optional: boolean; notes: string }>;
  steps: Array<{ text: string; timerSeconds: number | null }>;
}

const text = (value: unknown, length: number): string => (typeof value === "string" ? value.trim().slice(0, length) : "");
/** Finite and at least 0, else the default. */
const amount = (value: unknown, fallback = 0): number => (typeof value === "number" && Number.isFinite(value) && value >= 0 ? value : fallback);
/** Null when missing; the whole value at least 0 when finite; else null. */
const optionalWhole = (value: unknown): number | null =>
  value === undefined || value === null ? null : typeof value === "number" && Number.isFinite(value) ? Math.max(0, Math.round(value)) : null;
/** The trimmed text when it is one of the allowed values, else the fallback. */
const oneOf = (value: unknown, allowed: readonly string[], fallback: string): string => {
  const candidate = typeof value === "string" ? value.trim() : "";
  return allowed.includes(candidate) ? candidate : fallback;
};
const records = (value: unknown): Record<string, unknown>[] => (Array.isArray(value) ? value.map((item) => (isPlainObject(item) ? item : {})) : []);

function normalizeRecipe(value: Record<string, unknown>): AiRecipeProposal {
  return {
    name: text(value.name, 120),
    description: text(value.description, 2000),
    baseServings: Math.max(1, Math.round(amount(value.baseServings, 1))),
    prepMinutes: optionalWhole(value.prepMinutes),
    cookMinutes: optionalWhole(value.cookMinutes),
    mealCategory: oneOf(value.mealCategory, RECIPE_MEAL_CATEGORIES, "lunch"),
    tags: Array.isArray(value.tags) ? value.tags.filter((tag): tag is string => typeof tag === "string" && (RECIPE_TAGS as readonly string[]).includes(tag)) : [],
    kcalTotal: Math.round(amount(value.kcalTotal)),
    proteinG: Math.round(amount(value.proteinG)),
    carbsG: Math.round(amount(value.carbsG)),
    fatsG: Math.round(amount(value.fatsG)),
    notes: text(value.notes, 2000),
    ingredients: records(value.ingredients)
      .map((ingredient) => ({
        name: text(ingredient.name, 160),
        quantity: amount(ingredient.quantity),
        unit: oneOf(ingredient.unit, INGREDIENT_UNITS, "g"),
        category: text(ingredient.category, 100),
        optional: Boolean(ingredient.optional),
        notes: text(ingredient.notes, 500),
      }))
      .filter((ingredient) => ingredient.name !== ""),
    steps: records(value.steps)
      .map((step) => {
        const timer = optionalWhole(step.timerSeconds);
        return { text: text(step.text, 1000), timerSeconds: timer !== null && timer > 0 ? timer : null };
      })
      .filter((step) => step.text !== ""),
  };
}

export function extractRecipeProposal(text: string): { cleanText: string; proposal: AiRecipeProposal | null } {
  const found = findProposalBlock(text, "recipe-proposal");
  const value = found ? parseBlock(found.body) : undefined;
  if (!found || !isPlainObject(value)) return { cleanText: text, proposal: null };
  const proposal = normalizeRecipe(value);
  if (proposal.name === "" || proposal.ingredients.length === 0 || proposal.steps.length === 0) return { cleanText: text, proposal: null };
  return { cleanText: withoutBlock(text, found.block), proposal };
}

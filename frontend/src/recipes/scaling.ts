// Quantities scaled to servings, the shopping list merged from several recipes, timer texts.
import type { Recipe } from "./types";

/** A quantity times a factor, rounded as its unit is measured. */
export function scaleIngredientQuantity(quantity: number, factor: number, unit: string): number {
  const value = quantity * factor;
  switch (unit) {
    case "g":
    case "ml":
      return Math.round(value);
    case "kg":
    case "l":
      return Math.round(value * 100) / 100;
    case "pz":
      return Math.max(1, Math.round(value));
    case "tbsp":
    case "tsp":
    case "cup":
      return Math.round(value * 2) / 2;
    default:
      return value;
  }
}

export function formatQuantity(value: number, unit: string, locale: string): string {
  const whole = Math.abs(value - Math.round(value)) < 0.001;
  const shown = whole
    ? Math.round(value).toLocaleString(locale)
    : value.toLocaleString(locale, { maximumFractionDigits: 2 });
  return `${shown} ${unit}`;
}

export interface ShoppingPick {
  recipe: Recipe;
  servings: number;
}

export interface ShoppingItem {
  name: string;
  quantity: number;
  unit: string;
  optional: boolean;
}

export interface ShoppingGroup {
  category: string;
  items: ShoppingItem[];
}

/** The ingredients of the picked recipes summed by name and unit, grouped by category. */
export function buildShoppingList(picks: readonly ShoppingPick[], otherCategory: string, locale: string): ShoppingGroup[] {
  const items = new Map<string, ShoppingItem & { category: string }>();
  for (const { recipe, servings } of picks) {
    const factor = servings / Math.max(1, recipe.baseServings);
    for (const ingredient of recipe.ingredients) {
      const key = `${ingredient.name.trim().toLowerCase()}\u0000${ingredient.unit}`;
      const amount = ingredient.quantity * factor;
      const found = items.get(key);
      if (found) {
        found.quantity += amount;
        found.optional &&= ingredient.optional;
      } else {
        items.set(key, {
          name: ingredient.name.trim(),
          quantity: amount,
          unit: ingredient.unit,
          optional: ingredient.optional,
          category: ingredient.category.trim() || otherCategory,
        });
      }
    }
  }
  const compare = new Intl.Collator(locale).compare;
  const groups = new Map<string, ShoppingItem[]>();
  for (const { category, ...item } of items.values()) {
    const list = groups.get(category) ?? [];
    list.push({ ...item, quantity: scaleIngredientQuantity(item.quantity, 1, item.unit) });
    groups.set(category, list);
  }
  return [...groups.entries()]
    .sort(([a], [b]) => compare(a, b))
    .map(([category, list]) => ({ category, items: list.sort((a, b) => compare(a.name, b.name)) }));
}

/** A timer's length as minutes (two digits at least, above 59 allowed) and seconds. */
export function formatTimer(seconds: number): string {
  const whole = Math.max(0, Math.round(seconds));
  return `${String(Math.floor(whole / 60)).padStart(2, "0")}:${String(whole % 60).padStart(2, "0")}`;
}

/** Energy per serving of a recipe, rounded. */
export function kcalPerServing(recipe: Pick<Recipe, "kcalTotal" | "baseServings">): number {
  return Math.round(recipe.kcalTotal / Math.max(1, recipe.baseServings));
}

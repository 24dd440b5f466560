// The service's public recipe library: the list, one recipe, and the reading of its records.
import { ageSafeUrl, API_BASE_URL, serverRequest } from "../../account";
import { remoteWebAddress } from "../../shell/ownMachine";
import {
  RECIPE_MEAL_SERVER_NAMES,
  RECIPE_TAG_SERVER_NAMES,
  normalizeIngredientUnit,
  type RecipeMealCategory,
  type RecipeTag,
} from "../constants";
import type { Recipe } from "../types";
import { isPlainObject } from "../../shell/isPlainObject";

/** A library recipe: a recipe record (never stored) with the address of its cover picture. */
export type PublicRecipe = Recipe & { slug: string; imageUrl: string | null };

type Fields = Record<string, unknown>;

const text = (value: unknown): string | null => (typeof value === "string" && value.trim() !== "" ? value : null);
const numeric = (value: unknown): number | null => (typeof value === "number" && Number.isFinite(value) ? value : null);
const first = <T>(...values: Array<T | null>): T | null => values.find((value) => value !== null) ?? null;

/** A text in the page's language, then the other language, then the plain key. */
function localized(source: Fields, key: string, language: string): string | null {
  const own = language === "it" ? "It" : "En";
  const other = own === "It" ? "En" : "It";
  return first(text(source[`${key}${own}`]), text(source[`${key}${other}`]), text(source[key]));
}

const MEAL_BY_NAME: Readonly<Record<string, RecipeMealCategory>> = {
  COLAZIONE: "breakfast",
  BREAKFAST: "breakfast",
  CENA: "dinner",
  DINNER: "dinner",
  SNACK: "snack",
  SPUNTINO: "snack",
  DESSERT: "dessert",
  DOLCE: "dessert",
};

const TAG_BY_NAME: Readonly<Record<string, RecipeTag>> = {
  ALTA_PROTEINA: "highProtein",
  ALTAPROTEINA: "highProtein",
  HIGH_PROTEIN: "highProtein",
  VELOCE: "fast",
  FAST: "fast",
  ECONOMICA: "cheap",
  CHEAP: "cheap",
  MEAL_PREP: "mealPrep",
  MEALPREP: "mealPrep",
  VEGETARIANA: "vegetarian",
  VEGETARIAN: "vegetarian",
  LOW_CARB: "lowCarb",
  LOWCARB: "lowCarb",
  SENZA_GLUTINE: "glutenFree",
  GLUTEN_FREE: "glutenFree",
  GLUTENFREE: "glutenFree",
  BULK: "bulk",
  CUT: "cut",
  COLAZIONE: "breakfast",
  BREAKFAST: "breakfast",
  PRANZO: "lunch",
  LUNCH: "lunch",
  CENA: "dinner",
  DINNER: "dinner",
};

function mealCategory(value: unknown): RecipeMealCategory {
  return typeof value === "string" ? (MEAL_BY_NAME[value.toUpperCase()] ?? "lunch") : "lunch";
}

function tags(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  const known = value
    .filter((tag): tag is string => typeof tag === "string")
    .map((tag) => TAG_BY_NAME[tag.replace(/[-\s]/g, "_").toUpperCase()])
    .filter((tag): tag is RecipeTag => tag !== undefined);
  return [...new Set(known)];
}

/** Where a library picture is: web addresses unchanged, "/…" on the service's origin, else a file of the library. */
export function publicRecipeImageUrl(picture: string | null, apiBase = API_BASE_URL): string | null {
  if (!picture) return null;
  if (/^http/i.test(picture)) return picture;
  if (picture.startsWith("/")) return `${apiBase.replace(/\/api\/v1\/?$/, "")}${picture}`;
  return `${apiBase}/recipes/images/${picture}`;
}

const sameOrigin = (url: string, base: string): boolean => {
  try {
    return new URL(url).origin === new URL(base).origin;
  } catch {
    return false;
  }
};

/**
 * The address to draw: one on the service's own origin, or a web address of another machine
 * than this one; none while online features are not allowed for this user.
 */
export function shownPublicImage(recipe: PublicRecipe, apiBase = API_BASE_URL): string | undefined {
  const url = recipe.imageUrl;
  if (!url || (!sameOrigin(url, apiBase) && remoteWebAddress(url) === null)) return undefined;
  return ageSafeUrl(url);
}

export function normalizePublicRecipe(value: unknown, language: string, apiBase = API_BASE_URL): PublicRecipe {
  const source = isPlainObject(value) ? value : {};
  const name = localized(source, "name", language);
  const slug =
    first(text(source.slug), text(source.id)) ?? (name ? name.toLowerCase().replace(/[_\s]/g, "-") : "ricetta");
  const servings = first(numeric(source.baseServings), numeric(source.servings));
  const picture = first(...["imageFile", "imageFilename", "image_file", "image", "imageUrl"].map((key) => text(source[key])));
  const ingredients = (Array.isArray(source.ingredients) ? source.ingredients : []).map((item: unknown, index) => {
    const ingredient = isPlainObject(item) ? item : {};
    return {
      id: text(ingredient.id) ?? `${slug}:ingredient:${index}`,
      recipeId: slug,
      position: index,
      name: localized(ingredient, "name", language) ?? "",
      quantity: numeric(ingredient.quantity) ?? 0,
      unit: normalizeIngredientUnit(typeof ingredient.unit === "string" ? ingredient.unit.toLowerCase() : ingredient.unit),
      category: text(ingredient.category) ?? "",
      optional: ingredient.optional === true,
      notes: localized(ingredient, "notes", language) ?? "",
    };
  });
  const steps = (Array.isArray(source.steps) ? source.steps : []).map((item: unknown, index) => {
    const step = isPlainObject(item) ? item : {};
    const seconds = first(numeric(step.timerSeconds), numeric(step.timer_seconds));
    const minutes = first(numeric(step.timerMinutes), numeric(step.timer_minutes));
    return {
      id: text(step.id) ?? `${slug}:step:${index}`,
      recipeId: slug,
      position: index,
      text: localized(step, "text", language) ?? localized(step, "description", language) ?? "",
      timerSeconds: seconds ?? (minutes === null ? null : minutes * 60),
    };
  });
  return {
    id: slug,
    slug,
    name: name ?? slug,
    description: localized(source, "description", language) ?? "",
    baseServings: Math.max(1, Math.round(servings ?? 2)),
    prepMinutes: first(numeric(source.prepMinutes), numeric(source.prep_minutes), numeric(source.minutes)),
    cookMinutes: first(numeric(source.cookMinutes), numeric(source.cook_minutes)),
    mealCategory: mealCategory(source.mealCategory ?? source.category),
    tags: tags(source.tags),
    kcalTotal: first(numeric(source.kcalTotal), numeric(source.kcal), numeric(source.calories)) ?? 0,
    proteinG: first(numeric(source.proteinG), numeric(source.protein)) ?? 0,
    carbsG: first(numeric(source.carbsG), numeric(source.carbs)) ?? 0,
    fatsG: first(numeric(source.fatsG), numeric(source.fats)) ?? 0,
    notes: localized(source, "notes", language) ?? "",
    createdAt: "",
    updatedAt: "",
    ingredients,
    steps,
    images: [],
    imageUrl: publicRecipeImageUrl(picture, apiBase),
  };
}

/** The list's query: one category, else (without categories) one tag, else none. */
export function publicRecipesQuery(categories: readonly string[], chosenTags: readonly string[]): string {
  if (categories.length === 1) return `category=${RECIPE_MEAL_SERVER_NAMES[categories[0] as RecipeMealCategory] ?? ""}`;
  if (categories.length === 0 && chosenTags.length === 1) return `tag=${RECIPE_TAG_SERVER_NAMES[chosenTags[0] as RecipeTag] ?? ""}`;
  return "";
}

export async function fetchPublicRecipes(query: string, language: string): Promise<PublicRecipe[]> {
  const answer = await serverRequest<unknown>("GET", query ? `/recipes?${query}` : "/recipes");
  const list = Array.isArray(answer) ? answer : isPlainObject(answer) && Array.isArray(answer.recipes) ? answer.recipes : [];
  return list.map((item: unknown) => normalizePublicRecipe(item, language));
}

export async function fetchPublicRecipe(slug: string, language: string): Promise<PublicRecipe> {
  const answer = await serverRequest<unknown>("GET", `/recipes/${encodeURIComponent(slug)}`);
  const recipe = isPlainObject(answer) && answer.recipe !== undefined ? answer.recipe : answer;
  return normalizePublicRecipe(recipe, language);
}

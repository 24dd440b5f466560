// The public recipe library: the list (one category or one tag at most) and one recipe by slug.
import { ServiceError, json } from "../http";
import type { Router } from "../router";
import { LIBRARY_RECIPES, type LibraryRecipe } from "../data/recipes";

const CATEGORIES = ["COLAZIONE", "PRANZO", "CENA", "SNACK", "DESSERT"];
const TAGS = ["ALTA_PROTEINA", "VELOCE", "ECONOMICA", "MEAL_PREP", "VEGETARIANA", "LOW_CARB", "SENZA_GLUTINE", "BULK", "CUT", "COLAZIONE", "PRANZO", "CENA"];

function summary({ ingredients: _ingredients, steps: _steps, ...rest }: LibraryRecipe) {
  return rest;
}

export function registerRecipeRoutes(router: Router): void {
  router.api("GET", "/recipes", ({ req }) => {
    const category = req.query.get("category");
    const tag = req.query.get("tag");
    if (category !== null && tag !== null) throw new ServiceError(400, "ONE_FILTER_ONLY");
    if (category !== null && !CATEGORIES.includes(category)) throw new ServiceError(400, "INVALID_CATEGORY");
    if (tag !== null && !TAGS.includes(tag)) throw new ServiceError(400, "INVALID_TAG");
    const recipes = LIBRARY_RECIPES.filter(
      (recipe) => (category === null || recipe.mealCategory === category) && (tag === null || recipe.tags.includes(tag)),
    ).map(summary);
    return json({ recipes });
  });

  router.api("GET", "/recipes/:slug", ({ params }) => {
    if (!/^[a-z0-9-]{1,80}$/.test(params.slug)) throw new ServiceError(400, "INVALID_SLUG");
    const recipe = LIBRARY_RECIPES.find((candidate) => candidate.slug === params.slug);
    if (!recipe) throw new ServiceError(404, "RECIPE_NOT_FOUND");
    return json({ recipe });
  });
}

// The recipes as the assistant's context, with the instruction to answer a request for a
// new recipe with a recipe proposal.

/** The fields of a loaded recipe that the context reads. */
export interface AiContextRecipe {
  id: string;
  name: string;
  mealCategory: string;
  baseServings: number;
  prepMinutes: number | null;
  cookMinutes: number | null;
  kcalTotal: number;
  proteinG: number;
  carbsG: number;
  fatsG: number;
  ingredients: ReadonlyArray<{ name: string; quantity: number; unit: string; category: string; optional: boolean; notes: string }>;
}

export const RECIPE_PROPOSAL_INSTRUCTION =
  "Quando l'utente chiede di creare, generare o aggiungere una ricetta, genera una proposta completa con ingredienti, passaggi e macro totali stimati usando il blocco recipe-proposal previsto dal sistema.";

const perServing = (recipe: AiContextRecipe) => recipe.kcalTotal / Math.max(1, recipe.baseServings);

export function buildRecipesAiContext(recipes: readonly AiContextRecipe[]) {
  return {
    scope: "recipes",
    aiInstructions: { recipeProposal: RECIPE_PROPOSAL_INSTRUCTION },
    summary: {
      total: recipes.length,
      avgKcalPerServing: recipes.length === 0 ? 0 : Math.round(recipes.reduce((sum, recipe) => sum + perServing(recipe), 0) / recipes.length),
    },
    recipes: recipes.map((recipe) => ({
      id: recipe.id,
      name: recipe.name,
      meal: recipe.mealCategory,
      servings: recipe.baseServings,
      prepMin: recipe.prepMinutes,
      cookMin: recipe.cookMinutes,
      kcalTotal: Math.round(recipe.kcalTotal),
      kcalPerServing: Math.round(perServing(recipe)),
      proteinG: Math.round(recipe.proteinG),
      carbsG: Math.round(recipe.carbsG),
      fatsG: Math.round(recipe.fatsG),
      ingredients: recipe.ingredients.map((ingredient) => {
        const entry: Record<string, unknown> = { n: ingredient.name, q: ingredient.quantity, u: ingredient.unit };
        if (ingredient.category !== "") entry.c = ingredient.category;
        if (ingredient.optional) entry.opt = true;
        if (ingredient.notes !== "") entry.note = ingredient.notes;
        return entry;
      }),
    })),
  };
}

/** The context when the recipes could not be loaded. */
export const EMPTY_RECIPES_AI_CONTEXT = { scope: "recipes", recipes: [] } as const;

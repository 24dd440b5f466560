// The recipe list while the program runs; loaded when the recipes page opens and after sync pulls.
import { createExternalStore } from "../shell/externalStore";
import { loadRecipes } from "./repository";
import type { Recipe } from "./types";

export const recipesStore = createExternalStore<{ recipes: Recipe[]; loaded: boolean }>(() => ({ recipes: [], loaded: false }));

export const RELOAD_RECIPES = "reloadRecipes";

export async function reloadRecipes(): Promise<void> {
  recipesStore.update({ recipes: await loadRecipes(), loaded: true });
}

export const RECIPE_MESSAGES = {
  load: "Non sono riuscito a caricare le ricette.",
  save: "Non sono riuscito a salvare la ricetta.",
  delete: "Non sono riuscito a eliminare la ricetta.",
  duplicate: "Non sono riuscito a duplicare la ricetta.",
  image: "Non sono riuscito a salvare la foto della ricetta.",
  imageDelete: "Non sono riuscito a eliminare la foto della ricetta.",
  planner: "Non sono riuscito ad aggiungere la ricetta al planner.",
} as const;

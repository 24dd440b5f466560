// The recipe list while the program runs; loaded when the recipes page opens and after sync pulls.
import { createExternalStore } from "../shell/externalStore";
import { loadRecipes } from "./repository";
import type { Recipe } from "./types";

export const recipesStore = createExternalStore<{ recipes: Recipe[]; loaded: boolean }>(() => ({ recipes: [], loaded: false }));

export async function reloadRecipes(): Promise<void> {
  recipesStore.update({ recipes: await loadRecipes(), loaded: true });
}

import { markSyncUpdateRequested } from "../shell/syncRequests";
import { lazyView } from "../shell/lazyView";
import { defineShellModule } from "../shell/moduleTypes";
import { RECIPE_MESSAGES, RELOAD_RECIPES } from "./loaderNames";

export default defineShellModule({
  id: "recipes",
  sections: ["recipes"],
  headerEntry: "recipes",
  View: lazyView(() => import("./page/RecipesPage")),
  loaders: [
    {
      name: RELOAD_RECIPES,
      order: 15,
      load: () => import("./store").then((store) => store.reloadRecipes()),
      failureMessage: RECIPE_MESSAGES.load,
      atStart: false,
      reloadOnSync: ["recipes"],
      reloadAfterImport: ["recipes"],
    },
  ],
  assistant: {
    recipes: {
      loadRecipes: () => import("./repository").then((repository) => repository.loadRecipes()),
      saveRecipe: async (proposal) => {
        const repository = await import("./repository");
        await repository.saveRecipe(proposal);
        markSyncUpdateRequested("recipes");
      },
      reload: () => import("./store").then((store) => store.reloadRecipes()),
    },
  },
});

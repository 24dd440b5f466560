// The recipes module's loader name and messages, which its shellModule names without loading the store.
export const RELOAD_RECIPES = "reloadRecipes";

export const RECIPE_MESSAGES = {
  load: "Non sono riuscito a caricare le ricette.",
  save: "Non sono riuscito a salvare la ricetta.",
  delete: "Non sono riuscito a eliminare la ricetta.",
  duplicate: "Non sono riuscito a duplicare la ricetta.",
  image: "Non sono riuscito a salvare la foto della ricetta.",
  imageDelete: "Non sono riuscito a eliminare la foto della ricetta.",
  planner: "Non sono riuscito ad aggiungere la ricetta al planner.",
} as const;

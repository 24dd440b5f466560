// The recipes module's face: what the rest of the front end uses of it. Re-exports only.
export { loadRecipes } from "./repository";
export type { Recipe } from "./types";

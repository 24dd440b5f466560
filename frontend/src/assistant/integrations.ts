// What the workout and recipe modules give the assistant: their records for the context,
// and how a proposed routine or recipe is stored. A module hands these to the shell in
// its shellModule.tsx (`assistant: { workout: … }` or `assistant: { recipes: … }`).
import type { AiContextRecipe } from "./context/recipesContext";
import type { AiCatalogItem, AiWorkoutRecords } from "./context/workoutTypes";
import type { AiRecipeProposal } from "./proposals/recipeProposal";
import type { ResolvedAiRoutine } from "./proposals/routineProposal";

export interface AiWorkoutIntegration {
  /** The module's loaded sessions, exercises, sets and routines. */
  records(): AiWorkoutRecords | Promise<AiWorkoutRecords>;
  loadExerciseCatalog(): Promise<AiCatalogItem[]>;
  /** Creates the routine with its exercises (new ids, positions and set indexes in list order). */
  saveRoutine(routine: ResolvedAiRoutine): Promise<void>;
  /** Reloads the module's records after a save. */
  reload(): Promise<void>;
}

export interface AiRecipesIntegration {
  /** The recipes, freshly loaded from the database. */
  loadRecipes(): Promise<AiContextRecipe[]>;
  saveRecipe(proposal: AiRecipeProposal): Promise<void>;
  reload(): Promise<void>;
}

export interface AssistantIntegration {
  workout?: AiWorkoutIntegration;
  recipes?: AiRecipesIntegration;
}

declare module "../shell/moduleTypes" {
  interface ShellModuleExtensions {
    /** What the module gives the assistant: its records for the context and how proposals are stored. */
    assistant?: AssistantIntegration;
  }
}

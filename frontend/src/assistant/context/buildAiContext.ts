// The context of the section the assistant is opened from, with the personal profile.
import { getBoardState } from "../../boards";
import type { ModuleRegistry } from "../../shell/moduleRegistry";
import { subscriptionsStore } from "../../wallet";
import type { AssistantIntegration } from "../integrations";
import { aiProfileStore, requestProfile } from "../profile";
import { buildBoardAiContext } from "./boardContext";
import { EMPTY_RECIPES_AI_CONTEXT, buildRecipesAiContext } from "./recipesContext";
import { buildSubscriptionsAiContext } from "./subscriptionsContext";
import { buildWorkoutAiContext } from "./workoutContext";

export type AiContextType = "board" | "recipes" | "subscriptions" | "workout";

export interface AiContextOptions {
  /** Opened to create a routine: the workout context with the catalogue. */
  workoutRoutineCreation?: boolean;
  language: string;
  integration: AssistantIntegration;
  now?: Date;
}

/** The assistant's integrations that the modules hand to the shell. */
export function assistantIntegration(registry: Pick<ModuleRegistry, "modules">): AssistantIntegration {
  return Object.assign({}, ...registry.modules.map((module) => module.assistant ?? {})) as AssistantIntegration;
}

const EMPTY_WORKOUT_RECORDS = { sessions: [], exercises: [], setEntries: [], routines: [], routineExercises: [], routineSets: [] };

async function sectionContext(section: string, options: AiContextOptions): Promise<{ context: object; contextType: AiContextType }> {
  const now = options.now ?? new Date();
  if (section === "recipes") {
    try {
      const recipes = options.integration.recipes;
      return { context: recipes ? buildRecipesAiContext(await recipes.loadRecipes()) : { ...EMPTY_RECIPES_AI_CONTEXT }, contextType: "recipes" };
    } catch (error) {
      console.error("Errore build recipes context", error);
      return { context: { ...EMPTY_RECIPES_AI_CONTEXT }, contextType: "recipes" };
    }
  }
  if (section === "subscriptions") return { context: buildSubscriptionsAiContext(subscriptionsStore.get().subscriptions, now), contextType: "subscriptions" };
  if (section === "workout") {
    const workout = options.integration.workout;
    const allowRoutineCreation = options.workoutRoutineCreation === true;
    const [records, catalog] = await Promise.all([
      workout ? workout.records() : EMPTY_WORKOUT_RECORDS,
      allowRoutineCreation && workout ? workout.loadExerciseCatalog() : null,
    ]);
    return {
      context: buildWorkoutAiContext({ ...records, exerciseCatalog: catalog, allowRoutineCreation, language: options.language }),
      contextType: "workout",
    };
  }
  return { context: buildBoardAiContext(getBoardState().data, now), contextType: "board" };
}

/** The section's context object and its type; the profile is its last member when there is one. */
export async function buildAiContext(section: string, options: AiContextOptions): Promise<{ context: object; contextType: AiContextType }> {
  const built = await sectionContext(section, options);
  const userProfile = requestProfile(aiProfileStore.get().profile);
  return userProfile === null ? built : { ...built, context: { ...built.context, userProfile } };
}

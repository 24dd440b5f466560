// Applying the proposals the user approves: tasks on the board, a workout routine, a recipe.
// Each stores through the owning module, asks for that module's sync and reloads it.
import { markSyncUpdateRequested } from "../../shell/syncRequests";
import { createTask, type BoardData } from "../../boards";
import type { AiRecipesIntegration, AiWorkoutIntegration } from "../integrations";
import type { AiRecipeProposal } from "./recipeProposal";
import { resolveAiRoutine, type AiRoutineProposal } from "./routineProposal";
import { planTaskProposals } from "./taskProposals";

export interface BoardTarget {
  data: BoardData;
  selectedProjectId: string | null;
  reload(): Promise<void>;
}

/** Creates the proposed tasks in order once every one is checked and placed. */
export async function applyAiTaskProposals(proposals: readonly unknown[], board: BoardTarget): Promise<void> {
  const planned = planTaskProposals(proposals, board.data, board.selectedProjectId);
  try {
    for (const task of planned) await createTask({ ...task, lane: "general", timelineColor: null });
  } finally {
    markSyncUpdateRequested("kanban");
    await board.reload();
  }
}

export async function applyAiWorkoutRoutineProposal(proposal: AiRoutineProposal, workout: AiWorkoutIntegration, language: string): Promise<void> {
  if (proposal.name.trim() === "") throw new Error("AI workout routine proposal has no name.");
  const routine = resolveAiRoutine(proposal, await workout.loadExerciseCatalog(), language);
  await workout.saveRoutine(routine);
  markSyncUpdateRequested("workout");
  await workout.reload();
}

export async function applyAiRecipeProposal(proposal: AiRecipeProposal, recipes: AiRecipesIntegration): Promise<void> {
  await recipes.saveRecipe(proposal);
  markSyncUpdateRequested("recipes");
  await recipes.reload();
}

// Cutting the proposals out of a finished answer: tasks, then the routine, then the recipe,
// each from the text the previous one left. A kind no card can be shown for stays in the text.
import { extractRecipeProposal, type AiRecipeProposal } from "../proposals/recipeProposal";
import { extractWorkoutRoutineProposal, type AiRoutineProposal } from "../proposals/routineProposal";
import { extractTaskProposals, type AiTaskProposal } from "../proposals/taskProposals";

export interface AnswerProposals {
  text: string;
  tasks: AiTaskProposal[] | null;
  routine: AiRoutineProposal | null;
  recipe: AiRecipeProposal | null;
}

export function splitAnswer(answer: string, shown: { tasks: boolean; routine: boolean; recipe: boolean }): AnswerProposals {
  let text = answer;
  let tasks: AiTaskProposal[] | null = null;
  let routine: AiRoutineProposal | null = null;
  let recipe: AiRecipeProposal | null = null;
  if (shown.tasks) ({ cleanText: text, proposals: tasks } = extractTaskProposals(text));
  if (shown.routine) ({ cleanText: text, proposal: routine } = extractWorkoutRoutineProposal(text));
  if (shown.recipe) ({ cleanText: text, proposal: recipe } = extractRecipeProposal(text));
  return { text, tasks, routine, recipe };
}

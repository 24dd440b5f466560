// The assistant module's face: what the rest of the front end uses of it. Re-exports only.
export type { AiCatalogItem } from "./context/workoutTypes";
export type { ResolvedAiRoutine } from "./proposals/routineProposal";
export { loadAiAssistantHost, loadAiFloatingButton } from "./lazyParts";
export { draftRecipeWithAi, estimateRecipeMacrosWithAi } from "./recipeHelpers";
export { AI_BUTTON_SECTIONS } from "./scope";
export type { AiAssistantKind } from "./scope";

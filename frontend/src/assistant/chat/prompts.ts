// What the chat offers before the first message: a hint and suggested questions per scope.

export const AI_SCOPE_HINTS: Readonly<Record<string, string>> = {
  board: "ai.chat.askBoard",
  recipes: "ai.chat.askRecipes",
  subscriptions: "ai.chat.askSubscriptions",
  workout: "ai.chat.askWorkout",
};

const keys = (scope: string, count: number) => Array.from({ length: count }, (_, index) => `ai.prompts.${scope}.${index + 1}`);

export const AI_SUGGESTED_PROMPTS: Readonly<Record<string, readonly string[]>> = {
  board: keys("board", 5),
  recipes: keys("recipes", 6),
  subscriptions: keys("subscriptions", 5),
  workout: keys("workout", 5),
};

export const scopeHint = (scope: string): string => AI_SCOPE_HINTS[scope] ?? AI_SCOPE_HINTS.board;
export const suggestedPrompts = (scope: string): readonly string[] => AI_SUGGESTED_PROMPTS[scope] ?? AI_SUGGESTED_PROMPTS.board;

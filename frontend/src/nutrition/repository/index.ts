export * from "./foods";
export * from "./diary";
export * from "./planner";
export * from "./settings";
export * from "./credentials";
export * from "./recipeFood";
export * from "./recipeChoices";

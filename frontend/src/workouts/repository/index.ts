// The workout module's repositories.
export * from "./routines";
export * from "./sessions";
export * from "./catalogTable";
export * from "./settings";
export * from "./hevyImport";
export { refreshExerciseCatalog } from "../catalog/sync";

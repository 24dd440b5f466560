// The workouts module's face: what the rest of the front end uses of it. Re-exports only.
export { catalogSchemaStep } from "./catalog/schemaStep";
export { workoutStore } from "./store";
export type { WorkoutExercise, WorkoutSession, WorkoutSetEntry } from "./types";

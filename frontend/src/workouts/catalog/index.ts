// The built-in exercise catalogue: data, lookups, search and the copy into the database.
export { CATALOG_GENERATED_AT, CATALOG_SOURCE, CATALOG_VERSION, EXERCISE_CATALOG } from "./catalog";
export {
  catalogImageUrl,
  exerciseCatalogKey,
  findCatalogEquipment,
  findCatalogExercise,
  findCatalogMuscle,
  normalizeExerciseName,
  numberedLines,
  resolveCatalogKey,
} from "./lookup";
export { muscleGroupOf, type MuscleGroup } from "./muscleGroups";
export {
  EQUIPMENT_GROUP_WORDS,
  MUSCLE_GROUP_WORDS,
  dedupeSearchTerms,
  normalizeCatalogSearchText,
  scoreExerciseMatch,
  scoreTextMatch,
  searchExercises,
  type CatalogSearchItem,
  type ExerciseMatch,
  type ExerciseSearchResult,
} from "./search";
export { refreshExerciseCatalog, syncExerciseCatalog } from "./sync";
export type * from "./types";

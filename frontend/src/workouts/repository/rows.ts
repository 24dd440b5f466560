// Stored rows read into the workout records.
import { flag, numberOrNull, text, textOrNull, type Row } from "../../data/rows";
import { parseKeyList, parseUrlList } from "../keyLists";
import type {
  CatalogRow,
  RoutineExercise,
  RoutineSet,
  WorkoutExercise,
  WorkoutRoutine,
  WorkoutSession,
  WorkoutSetEntry,
} from "../types";
import { hexColorOr } from "../../data/color";

export type { Row };

export const DEFAULT_REST_SECONDS = 90;
export const DEFAULT_ROUTINE_COLOR = "#4fd37b";

export const toRoutine = (row: Row): WorkoutRoutine => ({
  id: text(row.id),
  name: text(row.name),
  color: hexColorOr(row.color, DEFAULT_ROUTINE_COLOR),
  position: numberOrNull(row.position) ?? 0,
  createdAt: text(row.created_at),
});

export const toRoutineExercise = (row: Row): RoutineExercise => ({
  id: text(row.id),
  routineId: text(row.routine_id),
  catalogKey: text(row.catalog_key),
  exerciseTitle: text(row.exercise_title),
  position: numberOrNull(row.position) ?? 0,
  createdAt: text(row.created_at),
});

export const toRoutineSet = (row: Row): RoutineSet => ({
  id: text(row.id),
  routineExerciseId: text(row.routine_exercise_id),
  setIndex: numberOrNull(row.set_index) ?? 0,
  targetReps: numberOrNull(row.target_reps),
  targetWeightKg: numberOrNull(row.target_weight_kg),
  targetDurationSeconds: numberOrNull(row.target_duration_seconds),
  restSeconds: numberOrNull(row.rest_seconds) ?? DEFAULT_REST_SECONDS,
  createdAt: text(row.created_at),
});

export const toSession = (row: Row): WorkoutSession => ({
  id: text(row.id),
  source: text(row.source),
  externalId: textOrNull(row.external_id),
  title: text(row.title),
  performedOn: textOrNull(row.performed_on),
  startedAt: textOrNull(row.started_at),
  endedAt: textOrNull(row.ended_at),
  durationSeconds: numberOrNull(row.duration_seconds),
  notes: text(row.notes),
  ignored: flag(row.ignored),
  routineId: textOrNull(row.routine_id),
  rawPayload: textOrNull(row.raw_payload),
  createdAt: text(row.created_at),
  updatedAt: text(row.updated_at),
});

export const toWorkoutExercise = (row: Row): WorkoutExercise => ({
  id: text(row.id),
  workoutId: text(row.workout_id),
  exerciseTitle: text(row.exercise_title),
  exerciseTemplateId: textOrNull(row.exercise_template_id),
  notes: text(row.notes),
  position: numberOrNull(row.position) ?? 0,
  createdAt: text(row.created_at),
});

export const toSetEntry = (row: Row): WorkoutSetEntry => ({
  id: text(row.id),
  workoutExerciseId: text(row.workout_exercise_id),
  setIndex: numberOrNull(row.set_index) ?? 0,
  reps: numberOrNull(row.reps),
  weightKg: numberOrNull(row.weight_kg),
  distanceMeters: numberOrNull(row.distance_meters),
  durationSeconds: numberOrNull(row.duration_seconds),
  setType: textOrNull(row.set_type),
  rawPayload: textOrNull(row.raw_payload),
  createdAt: text(row.created_at),
});

export function toCatalogRow(row: Row): CatalogRow {
  const primaryMuscle = text(row.primary_muscle);
  const secondaryMuscles = parseKeyList(textOrNull(row.secondary_muscles));
  return {
    key: text(row.catalog_key),
    exerciseTitle: text(row.exercise_title),
    exerciseTemplateId: textOrNull(row.exercise_template_id),
    nameIt: text(row.name_it),
    nameEn: text(row.name_en),
    descriptionIt: text(row.description_it),
    descriptionEn: text(row.description_en),
    instructionsIt: text(row.instructions_it),
    instructionsEn: text(row.instructions_en),
    primaryMuscle,
    secondaryMuscles,
    muscles: primaryMuscle === "" ? secondaryMuscles : [primaryMuscle, ...secondaryMuscles],
    equipment: parseKeyList(textOrNull(row.equipment)),
    exerciseType: text(row.exercise_type) || "weight_reps",
    imageUrls: parseUrlList(textOrNull(row.image_urls)),
    isDefault: flag(row.is_default),
    updatedAt: text(row.updated_at),
  };
}

// Records of the workout tables as the repositories hand them out.

export interface WorkoutRoutine {
  id: string;
  name: string;
  color: string;
  position: number;
  createdAt: string;
}

export interface RoutineExercise {
  id: string;
  routineId: string;
  catalogKey: string;
  exerciseTitle: string;
  position: number;
  createdAt: string;
}

export interface RoutineSet {
  id: string;
  routineExerciseId: string;
  setIndex: number;
  targetReps: number | null;
  targetWeightKg: number | null;
  targetDurationSeconds: number | null;
  restSeconds: number;
  createdAt: string;
}

export interface WorkoutSession {
  id: string;
  source: string;
  externalId: string | null;
  title: string;
  performedOn: string | null;
  startedAt: string | null;
  endedAt: string | null;
  durationSeconds: number | null;
  notes: string;
  ignored: boolean;
  routineId: string | null;
  rawPayload: string | null;
  createdAt: string;
  updatedAt: string;
}

export interface WorkoutExercise {
  id: string;
  workoutId: string;
  exerciseTitle: string;
  exerciseTemplateId: string | null;
  notes: string;
  position: number;
  createdAt: string;
}

export interface WorkoutSetEntry {
  id: string;
  workoutExerciseId: string;
  setIndex: number;
  reps: number | null;
  weightKg: number | null;
  distanceMeters: number | null;
  durationSeconds: number | null;
  setType: string | null;
  rawPayload: string | null;
  createdAt: string;
}

export const EXERCISE_TYPES = ["weight_reps", "reps_only", "duration", "weight_duration", "distance_duration"] as const;
export type WorkoutExerciseType = (typeof EXERCISE_TYPES)[number];

/** A row of workout_exercise_catalog: a built-in exercise, the user's own, or one a workout named. */
export interface CatalogRow {
  key: string;
  exerciseTitle: string;
  exerciseTemplateId: string | null;
  nameIt: string;
  nameEn: string;
  descriptionIt: string;
  descriptionEn: string;
  instructionsIt: string;
  instructionsEn: string;
  primaryMuscle: string;
  secondaryMuscles: string[];
  muscles: string[];
  equipment: string[];
  exerciseType: string;
  imageUrls: string[];
  isDefault: boolean;
  updatedAt: string;
}

/** A weight entered by hand for an exercise on a date. */
export interface ManualProgressEntry {
  id: string;
  exerciseKey: string;
  date: string;
  value: number;
  createdAt: string;
  updatedAt: string;
}

/** Everything the workouts page reads, loaded together. */
export interface WorkoutData {
  sessions: WorkoutSession[];
  exercises: WorkoutExercise[];
  setEntries: WorkoutSetEntry[];
  routines: WorkoutRoutine[];
  routineExercises: RoutineExercise[];
  routineSets: RoutineSet[];
}

export const EMPTY_WORKOUT_DATA: WorkoutData = {
  sessions: [],
  exercises: [],
  setEntries: [],
  routines: [],
  routineExercises: [],
  routineSets: [],
};

/** What a set of an exercise type records. */
export function typeFields(type: string | null | undefined): { weight: boolean; reps: boolean; duration: boolean } {
  const kind = type && (EXERCISE_TYPES as readonly string[]).includes(type) ? type : "weight_reps";
  return {
    weight: kind === "weight_reps" || kind === "weight_duration",
    reps: kind === "weight_reps" || kind === "reps_only",
    duration: kind === "duration" || kind === "weight_duration" || kind === "distance_duration",
  };
}

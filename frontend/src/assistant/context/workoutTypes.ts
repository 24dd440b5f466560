// The workout records the assistant reads: the fields it needs of the module's loaded
// sessions, their exercises and sets, the routines and the exercise catalogue.

export interface AiWorkoutSession {
  id: string;
  title: string;
  performedOn: string | null;
  startedAt: string | null;
  createdAt: string;
  durationSeconds: number | null;
  ignored: boolean;
}

export interface AiWorkoutExercise {
  id: string;
  workoutId: string;
  exerciseTitle: string;
  position: number;
}

export interface AiWorkoutSetEntry {
  workoutExerciseId: string;
  reps: number | null;
  weightKg: number | null;
}

export interface AiWorkoutRoutine {
  id: string;
  name: string;
  color: string;
}

export interface AiRoutineExercise {
  id: string;
  routineId: string;
  catalogKey: string;
  exerciseTitle: string;
  position: number;
}

export interface AiRoutineSet {
  routineExerciseId: string;
  setIndex: number;
  targetReps: number | null;
  targetWeightKg: number | null;
  targetDurationSeconds: number | null;
  restSeconds: number | null;
}

/** An entry of the exercise catalogue (built-in or the user's own). */
export interface AiCatalogItem {
  key: string;
  exerciseTitle: string;
  nameIt: string;
  nameEn: string;
  primaryMuscle: string;
  secondaryMuscles: readonly string[];
  equipment: readonly string[];
  exerciseType: string;
}

export interface AiWorkoutRecords {
  sessions: readonly AiWorkoutSession[];
  exercises: readonly AiWorkoutExercise[];
  setEntries: readonly AiWorkoutSetEntry[];
  routines: readonly AiWorkoutRoutine[];
  routineExercises: readonly AiRoutineExercise[];
  routineSets: readonly AiRoutineSet[];
}

/** The catalogue item's name in the interface language; its title when that is empty. */
export function catalogDisplayName(item: AiCatalogItem, language: string): string {
  const name = (language === "en" ? item.nameEn : item.nameIt).trim();
  return name !== "" ? name : item.exerciseTitle.trim();
}

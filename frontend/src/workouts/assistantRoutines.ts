// How a routine the assistant proposes is stored, and the catalogue it chooses from.
import type { AiCatalogItem, ResolvedAiRoutine } from "../assistant";
import { createWorkoutRoutine, loadExerciseCatalog, replaceRoutineExercises } from "./repository";

export async function loadAiCatalog(): Promise<AiCatalogItem[]> {
  return loadExerciseCatalog();
}

/** A new routine with its exercises and sets, in list order. */
export async function saveAiRoutine(routine: ResolvedAiRoutine): Promise<void> {
  const id = await createWorkoutRoutine({ name: routine.name, color: routine.color });
  await replaceRoutineExercises(
    id,
    routine.exercises.map((exercise, position) => ({
      id: crypto.randomUUID(),
      catalogKey: exercise.catalogKey,
      exerciseTitle: exercise.exerciseTitle,
      position,
      sets: exercise.sets.map((set, setIndex) => ({
        id: crypto.randomUUID(),
        setIndex,
        targetReps: set.targetReps,
        targetWeightKg: set.targetWeightKg,
        targetDurationSeconds: set.targetDurationSeconds,
        restSeconds: set.restSeconds,
      })),
    })),
  );
}

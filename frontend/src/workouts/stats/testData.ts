// Small workout histories for the statistics' tests.
import type { CatalogRow, WorkoutData, WorkoutExercise, WorkoutSession, WorkoutSetEntry } from "../types";

export interface SessionSpec {
  id: string;
  title?: string;
  date: string;
  durationMinutes?: number;
  ignored?: boolean;
  source?: string;
  exercises?: { title: string; templateId?: string | null; sets: [number | null, number | null][] }[];
}

/** Sessions with their exercises and sets, each set given as [weight, reps]. */
export function history(specs: readonly SessionSpec[]): WorkoutData {
  const sessions: WorkoutSession[] = [];
  const exercises: WorkoutExercise[] = [];
  const setEntries: WorkoutSetEntry[] = [];
  for (const spec of specs) {
    sessions.push({
      id: spec.id,
      source: spec.source ?? "manual",
      externalId: null,
      title: spec.title ?? "Push",
      performedOn: spec.date,
      startedAt: `${spec.date}T10:00:00.000Z`,
      endedAt: null,
      durationSeconds: spec.durationMinutes === undefined ? 3600 : spec.durationMinutes * 60,
      notes: "",
      ignored: spec.ignored ?? false,
      routineId: null,
      rawPayload: null,
      createdAt: `${spec.date}T10:00:00.000Z`,
      updatedAt: "",
    });
    (spec.exercises ?? []).forEach((exercise, position) => {
      const id = `${spec.id}:e${position}`;
      exercises.push({ id, workoutId: spec.id, exerciseTitle: exercise.title, exerciseTemplateId: exercise.templateId ?? null, notes: "", position, createdAt: "" });
      exercise.sets.forEach(([weightKg, reps], index) => {
        setEntries.push({
          id: `${id}:s${index + 1}`,
          workoutExerciseId: id,
          setIndex: index + 1,
          reps,
          weightKg,
          distanceMeters: null,
          durationSeconds: null,
          setType: null,
          rawPayload: null,
          createdAt: "",
        });
      });
    });
  }
  return { sessions, exercises, setEntries, routines: [], routineExercises: [], routineSets: [] };
}

/** A catalogue row of the given muscles (the first one primary). */
export const catalogRow = (key: string, muscles: string[], title = key): CatalogRow => ({
  key,
  exerciseTitle: title,
  exerciseTemplateId: null,
  nameIt: "",
  nameEn: "",
  descriptionIt: "",
  descriptionEn: "",
  instructionsIt: "",
  instructionsEn: "",
  primaryMuscle: muscles[0] ?? "",
  secondaryMuscles: muscles.slice(1),
  muscles,
  equipment: [],
  exerciseType: "weight_reps",
  imageUrls: [],
  isDefault: false,
  updatedAt: "",
});

// Routines: planned workouts with their exercises and target sets.
import { nowIso, openRepositoryDatabase, recordDeletion, recordDeletions, selectIds } from "../../data";
import { newId } from "../../data/repository-helpers";
import type { RoutineExercise, RoutineSet, WorkoutRoutine } from "../types";
import { insertRows } from "./insertRows";
import { DEFAULT_REST_SECONDS, DEFAULT_ROUTINE_COLOR, toRoutine, toRoutineExercise, toRoutineSet, type Row } from "./rows";

export { DEFAULT_ROUTINE_COLOR };

export interface RoutineSetInput {
  id: string;
  setIndex: number;
  targetReps: number | null;
  targetWeightKg: number | null;
  targetDurationSeconds: number | null;
  restSeconds: number;
}

export interface RoutineExerciseInput {
  id: string;
  catalogKey: string;
  exerciseTitle: string;
  position: number;
  sets: RoutineSetInput[];
}

const SET_COLUMNS = "s.id, s.routine_exercise_id, s.set_index, s.target_reps, s.target_weight_kg, s.target_duration_seconds, s.rest_seconds, s.created_at";

export async function loadWorkoutRoutines(): Promise<WorkoutRoutine[]> {
  const db = await openRepositoryDatabase();
  return (await db.select<Row>("SELECT * FROM workout_routines ORDER BY position, created_at")).map(toRoutine);
}

export async function loadRoutineExercises(routineId: string): Promise<RoutineExercise[]> {
  const db = await openRepositoryDatabase();
  const rows = await db.select<Row>(
    "SELECT * FROM workout_routine_exercises WHERE routine_id = $1 ORDER BY position, created_at",
    [routineId],
  );
  return rows.map(toRoutineExercise);
}

/** Every routine's exercises, by routine, then position. */
export async function loadAllRoutineExercises(): Promise<RoutineExercise[]> {
  const db = await openRepositoryDatabase();
  const rows = await db.select<Row>("SELECT * FROM workout_routine_exercises ORDER BY routine_id, position, created_at");
  return rows.map(toRoutineExercise);
}

export async function loadRoutineSetsOf(routineId: string): Promise<RoutineSet[]> {
  const db = await openRepositoryDatabase();
  const rows = await db.select<Row>(
    `SELECT ${SET_COLUMNS} FROM workout_routine_sets s JOIN workout_routine_exercises e ON e.id = s.routine_exercise_id
     WHERE e.routine_id = $1 ORDER BY e.position, e.created_at, s.set_index`,
    [routineId],
  );
  return rows.map(toRoutineSet);
}

export async function loadRoutineSets(): Promise<RoutineSet[]> {
  const db = await openRepositoryDatabase();
  return (await db.select<Row>("SELECT * FROM workout_routine_sets ORDER BY set_index")).map(toRoutineSet);
}

/** Creates the routine at the end of the list, or renames and recolours it keeping its place. */
export async function createWorkoutRoutine(input: { id?: string | null; name: string; color: string }): Promise<string> {
  const db = await openRepositoryDatabase();
  const id = newId(input.id);
  await db.execute(
    `INSERT INTO workout_routines (id, name, color, position, created_at)
     VALUES ($1, $2, $3, (SELECT COALESCE(MAX(position), -1) + 1 FROM workout_routines), $4)
     ON CONFLICT(id) DO UPDATE SET name = excluded.name, color = excluded.color, created_at = excluded.created_at`,
    [id, input.name.trim(), input.color, nowIso()],
  );
  return id;
}

/**
 * Rewrites the routine's exercises and sets in one transaction: deletions are recorded for the
 * rows the new list drops, then every row of the list is written anew.
 */
export async function replaceRoutineExercises(routineId: string, exercises: readonly RoutineExerciseInput[]): Promise<void> {
  const db = await openRepositoryDatabase();
  await db.transaction(async (tx) => {
    const keptExercises = new Set(exercises.map((exercise) => exercise.id));
    const keptSets = new Set(exercises.flatMap((exercise) => exercise.sets.map((set) => set.id)));
    const oldExercises = await selectIds(tx, "SELECT id FROM workout_routine_exercises WHERE routine_id = $1", [routineId]);
    const oldSets = await selectIds(
      tx,
      `SELECT s.id AS id FROM workout_routine_sets s JOIN workout_routine_exercises e ON e.id = s.routine_exercise_id
       WHERE e.routine_id = $1`,
      [routineId],
    );
    const deletedAt = nowIso();
    for (const id of oldSets.filter((id) => !keptSets.has(id))) await recordDeletion(tx, "workout_routine_sets", id, deletedAt);
    for (const id of oldExercises.filter((id) => !keptExercises.has(id)))
      await recordDeletion(tx, "workout_routine_exercises", id, deletedAt);
    await tx.execute("DELETE FROM workout_routine_exercises WHERE routine_id = $1", [routineId]);
    const now = nowIso();
    await insertRows(
      tx,
      "workout_routine_exercises",
      ["id", "routine_id", "catalog_key", "exercise_title", "position", "created_at"],
      exercises.map((exercise) => [exercise.id, routineId, exercise.catalogKey, exercise.exerciseTitle, exercise.position, now]),
    );
    await insertRows(
      tx,
      "workout_routine_sets",
      ["id", "routine_exercise_id", "set_index", "target_reps", "target_weight_kg", "target_duration_seconds", "rest_seconds", "created_at"],
      exercises.flatMap((exercise) =>
        exercise.sets.map((set) => [
          set.id,
          exercise.id,
          set.setIndex,
          set.targetReps,
          set.targetWeightKg,
          set.targetDurationSeconds,
          set.restSeconds,
          now,
        ]),
      ),
    );
  });
}

/** Deletes the routine with its exercises and sets; the sessions that used it stay, unlinked. */
export async function deleteWorkoutRoutine(routineId: string): Promise<void> {
  const db = await openRepositoryDatabase();
  await db.execute("UPDATE workout_sessions SET routine_id = NULL, updated_at = $2 WHERE routine_id = $1", [routineId, nowIso()]);
  const setIds = await selectIds(
    db,
    `SELECT s.id AS id FROM workout_routine_sets s JOIN workout_routine_exercises e ON e.id = s.routine_exercise_id
     WHERE e.routine_id = $1`,
    [routineId],
  );
  const exerciseIds = await selectIds(db, "SELECT id FROM workout_routine_exercises WHERE routine_id = $1", [routineId]);
  await recordDeletions(db, "workout_routine_sets", setIds);
  await recordDeletions(db, "workout_routine_exercises", exerciseIds);
  await db.execute(
    "DELETE FROM workout_routine_sets WHERE routine_exercise_id IN (SELECT id FROM workout_routine_exercises WHERE routine_id = $1)",
    [routineId],
  );
  await db.execute("DELETE FROM workout_routine_exercises WHERE routine_id = $1", [routineId]);
  await recordDeletion(db, "workout_routines", routineId);
  await db.execute("DELETE FROM workout_routines WHERE id = $1", [routineId]);
}

export { DEFAULT_REST_SECONDS };

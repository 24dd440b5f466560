// Reads of the recorded sessions, their exercises and set entries.
import { openRepositoryDatabase } from "../../data";
import type { WorkoutExercise, WorkoutSession, WorkoutSetEntry } from "../types";
import { toSession, toSetEntry, toWorkoutExercise, type Row } from "./rows";

export async function loadWorkoutSessions(): Promise<WorkoutSession[]> {
  const db = await openRepositoryDatabase();
  const rows = await db.select<Row>(
    "SELECT * FROM workout_sessions ORDER BY COALESCE(started_at, ended_at, created_at, performed_on) DESC, created_at DESC, id DESC",
  );
  return rows.map(toSession);
}

export async function loadWorkoutExercises(): Promise<WorkoutExercise[]> {
  const db = await openRepositoryDatabase();
  return (await db.select<Row>("SELECT * FROM workout_exercises ORDER BY workout_id, position, created_at")).map(toWorkoutExercise);
}

export async function loadWorkoutSetEntries(): Promise<WorkoutSetEntry[]> {
  const db = await openRepositoryDatabase();
  const rows = await db.select<Row>("SELECT * FROM workout_set_entries ORDER BY workout_exercise_id, set_index, created_at");
  return rows.map(toSetEntry);
}

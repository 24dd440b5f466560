// Facts of recorded sessions that every statistic shares: dates, volumes, names, the best set.
import { findCatalogExercise } from "../catalog/lookup";
import type { WorkoutData, WorkoutExercise, WorkoutSession, WorkoutSetEntry } from "../types";

/** The session's calendar date: performed_on, else the date part of its start, else of its creation. */
export function sessionDate(session: WorkoutSession): string {
  return session.performedOn ?? session.startedAt?.slice(0, 10) ?? session.createdAt.slice(0, 10);
}

/** Weight × repetitions of a set, missing values counting 0. */
export const setVolume = (set: { weightKg: number | null; reps: number | null }) => (set.weightKg ?? 0) * (set.reps ?? 0);

/** The name an exercise of a workout shows: the catalogue's in the language, else its stored title. */
export function exerciseDisplayName(templateId: string | null | undefined, title: string, language: string): string {
  const id = (templateId ?? "").trim();
  const exercise = id === "" ? undefined : findCatalogExercise(id);
  if (!exercise) return title;
  return (language === "en" ? exercise.nameEn : exercise.nameIt) || title;
}

/** "—" without a positive duration; "45m", or "1h 5m" from one hour on. */
export function formatWorkoutDuration(seconds: number | null | undefined): string {
  if (typeof seconds !== "number" || !Number.isFinite(seconds) || seconds <= 0) return "—";
  const minutes = Math.round(seconds / 60);
  return minutes >= 60 ? `${Math.floor(minutes / 60)}h ${minutes % 60}m` : `${minutes}m`;
}

/** The heaviest set; then more repetitions; then the higher volume; on a full tie the earlier one. */
export function bestSet<T extends { weightKg: number | null; reps: number | null }>(sets: readonly T[]): T | undefined {
  let best: T | undefined;
  for (const set of sets) {
    if (!best) {
      best = set;
      continue;
    }
    const [w, r, bw, br] = [set.weightKg ?? 0, set.reps ?? 0, best.weightKg ?? 0, best.reps ?? 0];
    if (w > bw || (w === bw && r > br) || (w === bw && r === br && setVolume(set) > setVolume(best))) best = set;
  }
  return best;
}

/** Sessions, exercises and sets linked up once per load of the data. */
export interface WorkoutIndex {
  exercisesOf: ReadonlyMap<string, WorkoutExercise[]>;
  setsOf: ReadonlyMap<string, WorkoutSetEntry[]>;
  sessionOf: ReadonlyMap<string, WorkoutSession>;
}

const indexes = new WeakMap<WorkoutData, WorkoutIndex>();

export function workoutIndex(data: WorkoutData): WorkoutIndex {
  const cached = indexes.get(data);
  if (cached) return cached;
  const exercisesOf = new Map<string, WorkoutExercise[]>();
  for (const exercise of data.exercises) {
    const list = exercisesOf.get(exercise.workoutId);
    if (list) list.push(exercise);
    else exercisesOf.set(exercise.workoutId, [exercise]);
  }
  for (const list of exercisesOf.values()) list.sort((a, b) => a.position - b.position);
  const setsOf = new Map<string, WorkoutSetEntry[]>();
  for (const set of data.setEntries) {
    const list = setsOf.get(set.workoutExerciseId);
    if (list) list.push(set);
    else setsOf.set(set.workoutExerciseId, [set]);
  }
  for (const list of setsOf.values()) list.sort((a, b) => a.setIndex - b.setIndex);
  const index = { exercisesOf, setsOf, sessionOf: new Map(data.sessions.map((session) => [session.id, session])) };
  indexes.set(data, index);
  return index;
}

/** Whole kilograms in the locale's format. */
export function formatKg(value: number, locale: string): string {
  return `${Math.round(value).toLocaleString(locale)} kg`;
}

// Personal records: each exercise's heaviest set, in every year or in one.
import { exerciseCatalogKey } from "../catalog/lookup";
import type { WorkoutData } from "../types";
import { bestSet, exerciseDisplayName, sessionDate, setVolume, workoutIndex } from "./sessionFacts";

export interface ExerciseRecord {
  key: string;
  title: string;
  weightKg: number;
  reps: number;
  volume: number;
  sessionTitle: string;
  date: string;
}

/** The years of the session dates, newest first. */
export function recordYears(data: WorkoutData): string[] {
  return [...new Set(data.sessions.map((session) => sessionDate(session).slice(0, 4)).filter((year) => /^\d{4}$/.test(year)))].sort().reverse();
}

function beats(a: ExerciseRecord, b: ExerciseRecord): boolean {
  if (a.weightKg !== b.weightKg) return a.weightKg > b.weightKg;
  if (a.reps !== b.reps) return a.reps > b.reps;
  if (a.volume !== b.volume) return a.volume > b.volume;
  return a.date > b.date;
}

/** One record per exercise from the sessions that are not hidden (of `year` when given). */
export function computeRecords(data: WorkoutData, year: string | null, language: string): ExerciseRecord[] {
  const index = workoutIndex(data);
  const records = new Map<string, ExerciseRecord>();
  for (const session of data.sessions) {
    if (session.ignored) continue;
    const date = sessionDate(session);
    if (year !== null && date.slice(0, 4) !== year) continue;
    for (const exercise of index.exercisesOf.get(session.id) ?? []) {
      const title = exerciseDisplayName(exercise.exerciseTemplateId, exercise.exerciseTitle, language).trim();
      if (title === "") continue;
      const best = bestSet(index.setsOf.get(exercise.id) ?? []);
      const weightKg = best?.weightKg ?? 0;
      const reps = best?.reps ?? 0;
      const candidate: ExerciseRecord = {
        key: exerciseCatalogKey(title, exercise.exerciseTemplateId),
        title,
        weightKg,
        reps,
        volume: setVolume({ weightKg, reps }),
        sessionTitle: session.title.trim() || "Workout",
        date,
      };
      const current = records.get(candidate.key);
      if (!current || beats(candidate, current)) records.set(candidate.key, candidate);
    }
  }
  return [...records.values()];
}

/** The zero filter and the search, then heaviest first, more repetitions first, then by title. */
export function shownRecords(records: readonly ExerciseRecord[], hideZero: boolean, search: string, locale: string): ExerciseRecord[] {
  const text = search.trim().toLowerCase();
  return records
    .filter((record) => !(hideZero && record.weightKg === 0))
    .filter((record) => text === "" || record.title.toLowerCase().includes(text))
    .sort((a, b) => b.weightKg - a.weightKg || b.reps - a.reps || a.title.localeCompare(b.title, locale));
}

export type TimeSince = { unit: "day" | "month" | "year"; value: number };

/** Days below 30, months (days ÷ 30, rounded) below 365, else years (days ÷ 365, rounded). */
export function timeSince(days: number): TimeSince {
  if (days < 30) return { unit: "day", value: days };
  if (days < 365) return { unit: "month", value: Math.round(days / 30) };
  return { unit: "year", value: Math.round(days / 365) };
}

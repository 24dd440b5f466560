// The days the tracker shows: the stored rows with the day's workout sessions and food
// diary totals merged in, and days that only have sessions or diary totals.
import { BUILT_IN_HABIT_KEYS, type NutritionTotals, type TrackerEntry, type WorkoutSessionLine } from "../model/types";

export interface DayWorkout {
  minutes: number;
  /** The titles of the day's sessions joined by ", "; empty when none has a title. */
  titles: string;
}

export interface TrackerDays {
  days: TrackerEntry[];
  /** Dates whose workout values come from recorded sessions. */
  workoutDates: ReadonlySet<string>;
  /** Dates whose nutrition values come from the food diary. */
  nutritionDates: ReadonlySet<string>;
}

export function emptyTrackerEntry(date: string): TrackerEntry {
  return {
    date,
    weightKg: null,
    ...(Object.fromEntries(BUILT_IN_HABIT_KEYS.map((key) => [key, false])) as Record<(typeof BUILT_IN_HABIT_KEYS)[number], boolean>),
    workoutType: null,
    workoutMinutes: null,
    customHabits: {},
    kcalTotal: null,
    proteinG: null,
    carbsG: null,
    sugarsG: null,
    fatsG: null,
    notes: "",
    updatedAt: "",
  };
}

/** Minutes and titles of the sessions of each date. */
export function workoutsByDate(sessions: readonly WorkoutSessionLine[]): Map<string, DayWorkout> {
  const byDate = new Map<string, { minutes: number; titles: string[] }>();
  for (const session of sessions) {
    const day = byDate.get(session.date) ?? { minutes: 0, titles: [] };
    day.minutes += Math.max(0, Math.round(session.minutes));
    const title = session.title.trim();
    if (title !== "") day.titles.push(title);
    byDate.set(session.date, day);
  }
  return new Map([...byDate].map(([date, day]) => [date, { minutes: day.minutes, titles: day.titles.join(", ") }]));
}

/** The entry with the date's sessions and diary totals in place of its own values. */
export function withLinkedValues(entry: TrackerEntry, workout?: DayWorkout, nutrition?: NutritionTotals): TrackerEntry {
  let merged = entry;
  if (workout) {
    merged = { ...merged, didWorkout: true, workoutMinutes: workout.minutes, workoutType: workout.titles || entry.workoutType };
  }
  if (nutrition) {
    merged = {
      ...merged,
      kcalTotal: Math.round(nutrition.kcalTotal),
      proteinG: nutrition.proteinG,
      carbsG: nutrition.carbsG,
      sugarsG: nutrition.sugarsG,
      fatsG: nutrition.fatsG,
    };
  }
  return merged;
}

export function buildTrackerDays(
  entries: readonly TrackerEntry[],
  sessions: readonly WorkoutSessionLine[],
  totals: readonly NutritionTotals[],
): TrackerDays {
  const workouts = workoutsByDate(sessions);
  const nutrition = new Map(totals.map((day) => [day.date, day]));
  const byDate = new Map(entries.map((entry) => [entry.date, entry]));
  for (const date of [...workouts.keys(), ...nutrition.keys()]) {
    if (!byDate.has(date)) byDate.set(date, emptyTrackerEntry(date));
  }
  const days = [...byDate.values()]
    .map((entry) => withLinkedValues(entry, workouts.get(entry.date), nutrition.get(entry.date)))
    .sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
  return { days, workoutDates: new Set(workouts.keys()), nutritionDates: new Set(nutrition.keys()) };
}

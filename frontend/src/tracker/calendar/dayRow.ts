// What a calendar row shows of a day: its habit chips and its details.
import { habitTicked } from "../model/habits";
import type { Habit, SleepEntry, SportEntry, TrackerEntry, WorkoutSessionLine } from "../model/types";
import { sportHasContent } from "../dashboard/periodDays";

export const MAX_CHIPS = 6;

export interface DayRecords {
  day: TrackerEntry | null;
  sessions: readonly WorkoutSessionLine[];
  sport: readonly SportEntry[];
  symptoms: number;
  sleep: SleepEntry | null;
  photos: number;
}

/** A workout day: its flag, a recorded session, or a sport entry with content. */
export const isWorkoutDay = (records: DayRecords) =>
  Boolean(records.day?.didWorkout) || records.sessions.length > 0 || records.sport.some(sportHasContent);

/** The workout habit, the steps habit, then every other ticked habit, hidden ones left out. */
export function dayChips(records: DayRecords, habits: readonly Habit[]): { shown: Habit[]; more: number } {
  const visible = habits.filter((habit) => !habit.hidden);
  const chips: Habit[] = [];
  const workout = visible.find((habit) => habit.key === "didWorkout");
  if (workout && isWorkoutDay(records)) chips.push(workout);
  const steps = visible.find((habit) => habit.key === "stepsOver8000");
  if (steps && records.day?.stepsOver8000) chips.push(steps);
  for (const habit of visible) {
    if (habit.key === "didWorkout" || habit.key === "stepsOver8000") continue;
    if (records.day && habitTicked(records.day, habit.key)) chips.push(habit);
  }
  return { shown: chips.slice(0, MAX_CHIPS), more: Math.max(0, chips.length - MAX_CHIPS) };
}

/**
 * Sport minutes: the sessions' minutes (or, without sessions, the day's own workout minutes)
 * plus the sport entries' minutes.
 */
export function daySportMinutes(records: DayRecords): number {
  const sessions = records.sessions.reduce((sum, session) => sum + session.minutes, 0);
  const own = records.sessions.length > 0 ? sessions : Math.max(0, records.day?.workoutMinutes ?? 0);
  return own + records.sport.reduce((sum, entry) => sum + Math.max(0, entry.minutes ?? 0), 0);
}

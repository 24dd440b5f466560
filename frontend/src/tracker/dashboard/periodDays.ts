// The days of the chosen period with what the dashboard reads of each.
import { addDays, dateText, parseDateText } from "../../shell/dates";
import { BUILT_IN_HABIT_KEYS, type SportEntry, type TrackerEntry } from "../model/types";
import { periodRange } from "../repository/period";

export interface PeriodDay {
  date: string;
  day: TrackerEntry | null;
  /** The day's sport entries that have an activity or minutes. */
  sport: SportEntry[];
}

export const sportHasContent = (entry: Pick<SportEntry, "activityType" | "minutes">) =>
  entry.activityType.trim() !== "" || entry.minutes !== null;

/** Every date of a month, or of the whole year for month 0. */
export function periodDates(year: number, month: number): string[] {
  const { from, to } = periodRange(year, month);
  const dates: string[] = [];
  for (let date = parseDateText(from)!; dateText(date) <= to; date = addDays(date, 1)) dates.push(dateText(date));
  return dates;
}

export function buildPeriodDays(
  year: number,
  month: number,
  days: readonly TrackerEntry[],
  sportEntries: readonly SportEntry[],
): PeriodDay[] {
  const byDate = new Map(days.map((day) => [day.date, day]));
  const sportByDate = new Map<string, SportEntry[]>();
  for (const entry of sportEntries) {
    if (!sportHasContent(entry)) continue;
    sportByDate.set(entry.date, [...(sportByDate.get(entry.date) ?? []), entry]);
  }
  return periodDates(year, month).map((date) => ({ date, day: byDate.get(date) ?? null, sport: sportByDate.get(date) ?? [] }));
}

const hasNumber = (value: number | null) => value !== null && Number.isFinite(value);

/** Filled in: any value of the day, or a sport entry with content. */
export function isFilledDay({ day, sport }: PeriodDay): boolean {
  if (sport.length > 0) return true;
  if (!day) return false;
  return (
    hasNumber(day.weightKg) ||
    day.didWorkout ||
    (day.workoutType ?? "").trim() !== "" ||
    hasNumber(day.workoutMinutes) ||
    BUILT_IN_HABIT_KEYS.some((key) => day[key]) ||
    Object.values(day.customHabits).some(Boolean) ||
    [day.kcalTotal, day.proteinG, day.carbsG, day.sugarsG, day.fatsG].some(hasNumber) ||
    day.notes.trim() !== ""
  );
}

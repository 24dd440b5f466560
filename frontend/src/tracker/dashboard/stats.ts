// The dashboard's figures over the period's days.
import { habitTicked } from "../model/habits";
import type { Habit } from "../model/types";
import { isFilledDay, type PeriodDay } from "./periodDays";

export interface SeriesPoint {
  /** Month index 0 to 11 in year view, day index 0 to 30 in month view. */
  index: number;
  value: number;
}

export function filledDays(days: readonly PeriodDay[]): { filled: number; total: number; percent: number } {
  const filled = days.filter(isFilledDay).length;
  return { filled, total: days.length, percent: Math.round((filled / Math.max(1, days.length)) * 100) };
}

const monthOf = (date: string) => Number(date.slice(5, 7)) - 1;
const dayOf = (date: string) => Number(date.slice(8, 10)) - 1;
const sportMinutes = (day: PeriodDay) => day.sport.reduce((sum, entry) => sum + Math.max(0, entry.minutes ?? 0), 0);

/** Sport minutes per month (year view) or per day (month view). */
export function sportSeries(days: readonly PeriodDay[], yearView: boolean): SeriesPoint[] {
  if (yearView) {
    const months = Array.from({ length: 12 }, (_, index) => ({ index, value: 0 }));
    for (const day of days) {
      if (!(day.day?.didWorkout || day.sport.length > 0)) continue;
      months[monthOf(day.date)].value += Math.max(0, day.day?.workoutMinutes ?? 0) + sportMinutes(day);
    }
    return months;
  }
  return days.map((day) => ({
    index: dayOf(day.date),
    value: (day.day?.didWorkout ? Math.max(0, day.day.workoutMinutes ?? 0) : 0) + sportMinutes(day),
  }));
}

export function seriesSummary(points: readonly SeriesPoint[]): { total: number; active: number; average: number | null } {
  const active = points.filter((point) => point.value > 0);
  const total = points.reduce((sum, point) => sum + point.value, 0);
  return { total, active: active.length, average: active.length > 0 ? total / active.length : null };
}

/** Bar heights in pixels: the largest value at `tallest`, a positive value at least 4, zero at 2. */
export function barHeights(values: readonly number[], tallest = 108): number[] {
  const max = Math.max(0, ...values);
  return values.map((value) => (value > 0 && max > 0 ? Math.max(4, (value / max) * tallest) : 2));
}

export interface HabitCompletion {
  habit: Habit;
  completed: number;
  rate: number;
}

const isTicked = (day: PeriodDay, key: string): boolean =>
  day.day !== null && habitTicked(day.day, key);

/** Each habit's ticked days (the workout habit also counts days with sport) and the overall adherence. */
export function habitAdherence(
  days: readonly PeriodDay[],
  habits: readonly Habit[],
): { completions: HabitCompletion[]; percent: number; top: HabitCompletion | null } {
  const total = days.length;
  const completions = habits.map((habit) => {
    const completed = days.filter((day) => isTicked(day, habit.key) || (habit.key === "didWorkout" && day.sport.length > 0)).length;
    return { habit, completed, rate: completed / Math.max(1, total) };
  });
  const sum = completions.reduce((acc, completion) => acc + completion.completed, 0);
  const percent = Math.round((sum / Math.max(1, total * Math.max(1, habits.length))) * 100);
  const top = completions.reduce<HabitCompletion | null>((best, completion) => (best === null || completion.rate > best.rate ? completion : best), null);
  return { completions, percent, top };
}

export const stepDays = (days: readonly PeriodDay[]) => days.filter((day) => day.day?.stepsOver8000).length;
export const noteDays = (days: readonly PeriodDay[]) => days.filter((day) => (day.day?.notes ?? "").trim() !== "").length;

/** Weights: each month's mean (months without weights left out) or each day's weight. */
export function weightSeries(days: readonly PeriodDay[], yearView: boolean): SeriesPoint[] {
  const weighed = days.filter((day) => day.day?.weightKg !== null && day.day?.weightKg !== undefined);
  if (!yearView) return weighed.map((day) => ({ index: dayOf(day.date), value: day.day!.weightKg! }));
  const months = new Map<number, number[]>();
  for (const day of weighed) months.set(monthOf(day.date), [...(months.get(monthOf(day.date)) ?? []), day.day!.weightKg!]);
  return [...months]
    .sort(([a], [b]) => a - b)
    .map(([index, values]) => ({ index, value: values.reduce((sum, value) => sum + value, 0) / values.length }));
}

export function weightSummary(points: readonly SeriesPoint[]): { mean: number | null; trend: number | null } {
  if (points.length === 0) return { mean: null, trend: null };
  const mean = points.reduce((sum, point) => sum + point.value, 0) / points.length;
  return { mean, trend: points.length >= 2 ? points[points.length - 1].value - points[0].value : null };
}

export interface NutritionAverages {
  kcal: number | null;
  protein: number | null;
  carbs: number | null;
  sugars: number | null;
  fats: number | null;
}

const meanOf = (values: readonly (number | null | undefined)[]): number | null => {
  const present = values.filter((value): value is number => typeof value === "number" && Number.isFinite(value));
  return present.length > 0 ? present.reduce((sum, value) => sum + value, 0) / present.length : null;
};

export function nutritionAverages(days: readonly PeriodDay[]): NutritionAverages {
  const entries = days.map((day) => day.day);
  return {
    kcal: meanOf(entries.map((day) => day?.kcalTotal)),
    protein: meanOf(entries.map((day) => day?.proteinG)),
    carbs: meanOf(entries.map((day) => day?.carbsG)),
    sugars: meanOf(entries.map((day) => day?.sugarsG)),
    fats: meanOf(entries.map((day) => day?.fatsG)),
  };
}

/** The last six filled-in days, newest first. */
export function recentFilledDays(days: readonly PeriodDay[], count = 6): PeriodDay[] {
  return days.filter(isFilledDay).slice(-count).reverse();
}

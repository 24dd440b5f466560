// What each home widget picks from its module's loaded records.
import { dateText, daysBetween, parseDateText, startOfDay } from "../../shell/dates";
import type { QuarterGoal, ReadingItem } from "../../collections";
import type { MeasurementEntry } from "../../tracker";
import type { PlannerMealSlot, PlannerMealTimes } from "../../nutrition";
import type { Subscription, WalletTransaction } from "../../wallet";
import type { WorkoutExercise, WorkoutSession, WorkoutSetEntry } from "../../workouts";

export const MEAL_WINDOW_MINUTES = 60;
export const RENEWAL_DAYS_AHEAD = 14;
export const RENEWALS_SHOWN = 3;

/** Monday 1 to Sunday 7. */
export function plannerWeekday(date: Date): number {
  return ((date.getDay() + 6) % 7) + 1;
}

function timeMinutes(text: string): number | null {
  const match = /^(\d{1,2}):(\d{2})$/.exec(text.trim());
  return match ? Number(match[1]) * 60 + Number(match[2]) : null;
}

/** The meal under way (up to an hour after its time), else the next one today, else none. */
export function currentOrNextMeal(visible: readonly PlannerMealSlot[], times: PlannerMealTimes, minutesNow: number): PlannerMealSlot | null {
  const slots = visible
    .map((slot) => ({ slot, minutes: timeMinutes(times[slot] ?? "") }))
    .filter((entry): entry is { slot: PlannerMealSlot; minutes: number } => entry.minutes !== null)
    .sort((a, b) => a.minutes - b.minutes);
  const current = slots.find((entry) => entry.minutes <= minutesNow && minutesNow < entry.minutes + MEAL_WINDOW_MINUTES);
  return (current ?? slots.find((entry) => entry.minutes > minutesNow))?.slot ?? null;
}

/** (current − start) ÷ (target − start); 0 when target equals start. */
export function goalRatio(goal: Pick<QuarterGoal, "startValue" | "currentValue" | "targetValue">): number {
  const span = goal.targetValue - goal.startValue;
  return span === 0 ? 0 : (goal.currentValue - goal.startValue) / span;
}

export function quarterOf(date: Date): number {
  return Math.floor(date.getMonth() / 3) + 1;
}

/** The current quarter's goal furthest along; null when the quarter has none. */
export function leadingGoal(goals: readonly QuarterGoal[], now: Date): QuarterGoal | null {
  let best: QuarterGoal | null = null;
  for (const goal of goals) {
    if (goal.year !== now.getFullYear() || goal.quarter !== quarterOf(now)) continue;
    if (best === null || goalRatio(goal) > goalRatio(best)) best = goal;
  }
  return best;
}

export interface LastWorkout {
  session: WorkoutSession;
  exercises: number;
  sets: number;
  volume: number;
}

/** The latest performed session that is not ignored, with its exercises, sets and volume (reps × kg). */
export function lastWorkout(
  sessions: readonly WorkoutSession[],
  exercises: readonly WorkoutExercise[],
  sets: readonly WorkoutSetEntry[],
): LastWorkout | null {
  let latest: WorkoutSession | null = null;
  for (const session of sessions) {
    if (session.ignored || !session.performedOn) continue;
    if (latest === null || session.performedOn > (latest.performedOn ?? "")) latest = session;
  }
  if (!latest) return null;
  const exerciseIds = new Set(exercises.filter((exercise) => exercise.workoutId === latest.id).map((exercise) => exercise.id));
  const own = sets.filter((set) => exerciseIds.has(set.workoutExerciseId));
  const volume = own.reduce((sum, set) => sum + (set.reps ?? 0) * (set.weightKg ?? 0), 0);
  return { session: latest, exercises: exerciseIds.size, sets: own.length, volume: Math.round(volume) };
}

/** The first book being read, else the first read in part. */
export function bookInProgress(items: readonly ReadingItem[]): ReadingItem | null {
  return items.find((item) => item.status === "in-lettura") ?? items.find((item) => item.status === "letto-parzialmente") ?? null;
}

export interface MonthBalance {
  income: number;
  expense: number;
  balance: number;
}

/** Income and expenses of the date's calendar month, leaving out those excluded from analytics. */
export function monthBalance(transactions: readonly WalletTransaction[], today: string): MonthBalance {
  const month = today.slice(0, 7);
  let income = 0;
  let expense = 0;
  for (const transaction of transactions) {
    if (transaction.excludedFromAnalytics || transaction.date.slice(0, 7) !== month) continue;
    if (transaction.type === "income") income += transaction.amount;
    else if (transaction.type === "expense") expense += transaction.amount;
  }
  return { income, expense, balance: income - expense };
}

export function latestMeasurement(entries: readonly MeasurementEntry[]): MeasurementEntry | null {
  let latest: MeasurementEntry | null = null;
  for (const entry of entries) if (latest === null || entry.date > latest.date) latest = entry;
  return latest;
}

export interface Renewal {
  subscription: Subscription;
  days: number;
}

/** Active subscriptions renewing 0 to 14 days from today (not ended by today), nearest first. */
export function upcomingRenewals(subscriptions: readonly Subscription[], now: Date): Renewal[] {
  const today = startOfDay(now);
  const todayText = dateText(today);
  const found: Renewal[] = [];
  for (const subscription of subscriptions) {
    if (subscription.status !== "attivo") continue;
    if (subscription.endDate && subscription.endDate <= todayText) continue;
    const renewal = parseDateText(subscription.renewalDate);
    if (!renewal) continue;
    const days = daysBetween(today, renewal);
    if (days >= 0 && days <= RENEWAL_DAYS_AHEAD) found.push({ subscription, days });
  }
  return found.sort((a, b) => a.days - b.days);
}

// Goal progress, streaks, the quarter's figures and the position of today in its quarter.
import { daysBetween } from "../../shell/dates";
import { WEEKS, type QuarterGoal } from "./types";

/** How far the metric went from its start to its target, 0 to 100. */
export function goalProgress(goal: Pick<QuarterGoal, "startValue" | "currentValue" | "targetValue">): number {
  const span = goal.targetValue - goal.startValue;
  if (span === 0) return goal.currentValue === goal.targetValue ? 100 : 0;
  return Math.round(Math.min(100, Math.max(0, ((goal.currentValue - goal.startValue) / span) * 100)));
}

/** The last run of completed weeks, counted back from week 12 past the open weeks at the end. */
export function goalStreak(goal: Pick<QuarterGoal, "weeklyTracking">): number {
  let week = WEEKS;
  const completed = (n: number) => goal.weeklyTracking[n - 1]?.completed === true;
  while (week > 0 && !completed(week)) week -= 1;
  let streak = 0;
  while (week > 0 && completed(week)) {
    streak += 1;
    week -= 1;
  }
  return streak;
}

/** The rounded mean, or null for no values (nothing to show). */
export function roundedAverage(values: readonly number[]): number | null {
  return values.length === 0 ? null : Math.round(values.reduce((sum, value) => sum + value, 0) / values.length);
}

export function quarterFigures(goals: readonly QuarterGoal[]) {
  const progress = goals.map(goalProgress);
  return {
    average: roundedAverage(progress),
    completed: progress.filter((value) => value >= 100).length,
    total: goals.length,
    streak: goals.reduce((best, goal) => Math.max(best, goalStreak(goal)), 0),
    completedWeeks: goals.reduce((sum, goal) => sum + goal.weeklyTracking.filter((week) => week.completed).length, 0),
    weekSlots: goals.length * WEEKS,
  };
}

export interface RunwayWeek {
  week: number;
  /** Null when the quarter has no goals. */
  progress: number | null;
  complete: boolean;
}

export function quarterRunway(goals: readonly QuarterGoal[]): RunwayWeek[] {
  return Array.from({ length: WEEKS }, (_, index) => ({
    week: index + 1,
    progress: roundedAverage(goals.map((goal) => goal.weeklyTracking[index]?.progress ?? 0)),
    complete: goals.length > 0 && goals.every((goal) => goal.weeklyTracking[index]?.completed === true),
  }));
}

/** Today's quarter and week (counted in calendar days from the quarter's first day, 1 to 12). */
export function currentPosition(now: Date = new Date()): { year: number; quarter: number; week: number } {
  const quarter = Math.floor(now.getMonth() / 3) + 1;
  const firstDay = new Date(now.getFullYear(), (quarter - 1) * 3, 1);
  const week = Math.min(WEEKS, Math.max(1, Math.floor(daysBetween(firstDay, now) / 7) + 1));
  return { year: now.getFullYear(), quarter, week };
}

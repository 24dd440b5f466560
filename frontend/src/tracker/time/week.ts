// The week view: Monday to Sunday, the blocks on a 24-hour strip, totals per activity.
import { addDays, dateText, minutesOfDay, parseDateText, startOfWeek } from "../../shell/dates";
import type { TimeActivity, TimeBlock } from "../repository/timeDurnix";
import { minutesBetween } from "./timer";

export const DAY_MINUTES = 1440;
export const UNLISTED_ACTIVITY_COLOR = "#7be1ff";

export function weekDates(weekStart: Date): string[] {
  return Array.from({ length: 7 }, (_, index) => dateText(addDays(weekStart, index)));
}

export function currentWeekStart(now = new Date()): Date {
  return startOfWeek(now);
}

export function blockMinutes(block: Pick<TimeBlock, "startedAt" | "endedAt">): number {
  const start = new Date(block.startedAt);
  const end = new Date(block.endedAt);
  if (Number.isNaN(start.getTime()) || Number.isNaN(end.getTime())) return 0;
  return minutesBetween(start, end);
}

/** Minutes of a time after the local midnight of `date`, clamped into that day. */
function minuteInDay(time: Date, date: string): number {
  const day = dateText(time);
  if (day < date) return 0;
  if (day > date) return DAY_MINUTES;
  return minutesOfDay(time);
}

/** Where a block stands on its day's strip, as fractions of the day (0 to 1). */
export function blockSpan(block: Pick<TimeBlock, "startedAt" | "endedAt" | "date">): { left: number; width: number } {
  const start = new Date(block.startedAt);
  const end = new Date(block.endedAt);
  if (Number.isNaN(start.getTime()) || Number.isNaN(end.getTime()) || !parseDateText(block.date)) return { left: 0, width: 0 };
  const from = minuteInDay(start, block.date);
  const to = Math.max(from, minuteInDay(end, block.date));
  return { left: from / DAY_MINUTES, width: (to - from) / DAY_MINUTES };
}

export interface ActivityShare {
  activity: TimeActivity;
  minutes: number;
  /** Bar width in percent of the week's total, at least 5. */
  width: number;
}

/** Minutes per listed activity, largest first. */
export function activityShares(blocks: readonly TimeBlock[], activities: readonly TimeActivity[]): ActivityShare[] {
  const total = blocks.reduce((sum, block) => sum + blockMinutes(block), 0);
  const byId = new Map(activities.map((activity) => [activity.id, activity]));
  const minutes = new Map<string, number>();
  for (const block of blocks) {
    if (!byId.has(block.activityId)) continue;
    minutes.set(block.activityId, (minutes.get(block.activityId) ?? 0) + blockMinutes(block));
  }
  return [...minutes]
    .map(([id, value]) => ({ activity: byId.get(id)!, minutes: value, width: Math.max(5, (value / Math.max(1, total)) * 100) }))
    .sort((a, b) => b.minutes - a.minutes);
}

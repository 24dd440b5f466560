import { normalizeHexColor } from "../colors";
import { addDays, daysBetween, parseDateText, startOfDay } from "../../shell/dates";
import type { Task } from "../types";

export const TIMELINE_DAY_WIDTH = 76;
export const TIMELINE_LANE_HEIGHT = 98;
const RANGE_MARGIN_DAYS = 2;

export interface TimelineInterval {
  start: Date;
  end: Date;
}

/** Start: the start date, else the due date; end: the due date, else the start; swapped when reversed. */
export function timelineInterval(task: Pick<Task, "startDate" | "dueDate">): TimelineInterval | null {
  const start = parseDateText(task.startDate) ?? parseDateText(task.dueDate);
  const end = parseDateText(task.dueDate) ?? parseDateText(task.startDate);
  if (!start || !end) return null;
  return start.getTime() > end.getTime() ? { start: end, end: start } : { start, end };
}

export interface PlacedTask<T> {
  task: T;
  interval: TimelineInterval;
  lane: number;
}

/**
 * Sorted by start, longer first, then by creation; each task takes the first lane whose
 * last task ends on a day strictly before its start, else opens a new lane.
 */
export function assignTimelineLanes<T extends Pick<Task, "startDate" | "dueDate" | "createdAt">>(
  tasks: readonly T[],
): { placed: PlacedTask<T>[]; laneCount: number } {
  const withIntervals = tasks
    .map((task) => ({ task, interval: timelineInterval(task) }))
    .filter((entry): entry is { task: T; interval: TimelineInterval } => entry.interval !== null);
  withIntervals.sort(
    (a, b) =>
      a.interval.start.getTime() - b.interval.start.getTime() ||
      b.interval.end.getTime() - b.interval.start.getTime() - (a.interval.end.getTime() - a.interval.start.getTime()) ||
      (a.task.createdAt < b.task.createdAt ? -1 : a.task.createdAt > b.task.createdAt ? 1 : 0),
  );
  const laneEnds: Date[] = [];
  const placed = withIntervals.map(({ task, interval }) => {
    let lane = laneEnds.findIndex((end) => daysBetween(end, interval.start) > 0);
    if (lane < 0) lane = laneEnds.length;
    laneEnds[lane] = interval.end;
    return { task, interval, lane };
  });
  return { placed, laneCount: Math.max(1, laneEnds.length) };
}

export interface TimelineRange {
  first: Date;
  last: Date;
  days: number;
}

/** From two days before the earlier of today and the first start to two days after the later of today and the last end. */
export function timelineRange(intervals: readonly TimelineInterval[], today: Date): TimelineRange {
  let first = startOfDay(today);
  let last = startOfDay(today);
  for (const { start, end } of intervals) {
    if (start < first) first = start;
    if (end > last) last = end;
  }
  first = addDays(first, -RANGE_MARGIN_DAYS);
  last = addDays(last, RANGE_MARGIN_DAYS);
  return { first, last, days: daysBetween(first, last) + 1 };
}

export interface BarGeometry {
  left: number;
  top: number;
  width: number;
}

export function barGeometry(interval: TimelineInterval, lane: number, range: TimelineRange): BarGeometry {
  const dayIndex = daysBetween(range.first, interval.start);
  const days = daysBetween(interval.start, interval.end) + 1;
  return {
    left: dayIndex * TIMELINE_DAY_WIDTH + 8,
    top: lane * TIMELINE_LANE_HEIGHT + 22,
    width: Math.max(days * TIMELINE_DAY_WIDTH - 16, 60),
  };
}

/** The bar's colour: the task's own, else its workspace's accent, normalised. */
export function barColor(timelineColor: string | null, accent: string | undefined): string {
  return normalizeHexColor(timelineColor ?? accent);
}

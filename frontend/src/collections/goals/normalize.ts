// The rules every goal passes on reading and on writing.
import { GOAL_STATUSES, MAX_KEY_RESULTS, WEEKS, type GoalStatus, type KeyResult, type WeeklyCheckIn } from "./types";

/** A finite number, else 0. */
export const finiteOrZero = (value: unknown): number => {
  const parsed = typeof value === "number" ? value : typeof value === "string" && value.trim() !== "" ? Number(value) : Number.NaN;
  return Number.isFinite(parsed) ? parsed : 0;
};

const clamp = (value: number, min: number, max: number) => Math.min(max, Math.max(min, value));

export const normalizeQuarter = (value: unknown): number => {
  const parsed = typeof value === "number" ? value : typeof value === "string" && value.trim() !== "" ? Number(value) : Number.NaN;
  return Number.isFinite(parsed) ? clamp(Math.trunc(parsed), 1, 4) : 1;
};

export const normalizePerceived = (value: unknown): number => clamp(Math.round(finiteOrZero(value)), 0, 100);

export const normalizeStatus = (value: unknown): GoalStatus =>
  value === "at-risk" || value === "off-track" ? value : GOAL_STATUSES[0];

const nonBlank = (value: unknown): value is string => typeof value === "string" && value.trim() !== "";

/** Objects with a label and plain texts become key results; the rest is dropped; at most 24. */
export function normalizeKeyResults(values: readonly unknown[]): KeyResult[] {
  const results: KeyResult[] = [];
  for (const value of values) {
    if (results.length === MAX_KEY_RESULTS) break;
    if (nonBlank(value)) {
      results.push({ id: crypto.randomUUID(), label: value.trim(), completed: false, dueDate: null });
    } else if (typeof value === "object" && value !== null && nonBlank((value as { label?: unknown }).label)) {
      const entry = value as { id?: unknown; label: string; completed?: unknown; dueDate?: unknown };
      results.push({
        id: nonBlank(entry.id) ? entry.id.trim() : crypto.randomUUID(),
        label: entry.label.trim(),
        completed: entry.completed === true,
        dueDate: nonBlank(entry.dueDate) ? entry.dueDate : null,
      });
    }
  }
  return results;
}

/** Always the twelve weeks in order; each from the first stored element of that week. */
export function normalizeWeeklyTracking(values: readonly unknown[]): WeeklyCheckIn[] {
  return Array.from({ length: WEEKS }, (_, index) => {
    const week = index + 1;
    const stored = values.find((value) => typeof value === "object" && value !== null && (value as { week?: unknown }).week === week) as
      | { completed?: unknown; progress?: unknown; note?: unknown }
      | undefined;
    return {
      week,
      completed: Boolean(stored?.completed),
      progress: clamp(Math.round(finiteOrZero(stored?.progress)), 0, 100),
      note: typeof stored?.note === "string" ? stored.note.trim() : "",
    };
  });
}

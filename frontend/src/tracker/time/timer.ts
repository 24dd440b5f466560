// The running timer: kept in local storage so that it survives a restart.
import { readStoredText, removeStored, writeStoredJson } from "../../shell/storage";

export const ACTIVE_TIMER_KEY = "kelvara.timeDurnix.activeTimer";
export const AUTO_STOP_MINUTES = 23 * 60;
const MINUTE_MS = 60_000;

export interface RunningTimer {
  activityId: string;
  startedAt: Date;
}

export type StoredTimer =
  | { kind: "none" }
  | { kind: "running"; timer: RunningTimer }
  /** A start that cannot be read: the elapsed time is unknown. */
  | { kind: "unreadable"; activityId: string | null; startedAt: string }
  /** A start later than now (the clock was changed): the timer restarts from now. */
  | { kind: "future"; timer: RunningTimer; storedStart: Date };

/** Reads a stored timer as found at `now`. */
export function readStoredTimer(raw: string | null, now: Date): StoredTimer {
  if (raw === null) return { kind: "none" };
  let value: unknown;
  try {
    value = JSON.parse(raw);
  } catch {
    return { kind: "none" };
  }
  if (value === null || typeof value !== "object") return { kind: "none" };
  const { activityId, startedAt } = value as { activityId?: unknown; startedAt?: unknown };
  const id = typeof activityId === "string" ? activityId : null;
  if (typeof startedAt !== "string") return { kind: "none" };
  const start = new Date(startedAt);
  if (Number.isNaN(start.getTime())) return { kind: "unreadable", activityId: id, startedAt };
  if (start.getTime() > now.getTime()) return { kind: "future", timer: { activityId: id ?? "", startedAt: now }, storedStart: start };
  return { kind: "running", timer: { activityId: id ?? "", startedAt: start } };
}

export function loadStoredTimer(now = new Date()): StoredTimer {
  return readStoredTimer(readStoredText(ACTIVE_TIMER_KEY), now);
}

export function storeTimer(timer: RunningTimer): void {
  writeStoredJson(ACTIVE_TIMER_KEY, { activityId: timer.activityId, startedAt: timer.startedAt.toISOString() });
}

export function clearStoredTimer(): void {
  removeStored(ACTIVE_TIMER_KEY);
}

/** The end a timer gets by itself once 23 hours have passed, or null while it may still run. */
export function autoStopEnd(startedAt: Date, now: Date): Date | null {
  const limit = new Date(startedAt.getTime() + AUTO_STOP_MINUTES * MINUTE_MS);
  return now.getTime() >= limit.getTime() ? limit : null;
}

/** Elapsed time as h:mm:ss, never negative. */
export function elapsedText(startedAt: Date, now: Date): string {
  const seconds = Math.max(0, Math.floor((now.getTime() - startedAt.getTime()) / 1000));
  const pad = (value: number) => String(value).padStart(2, "0");
  return `${Math.floor(seconds / 3600)}:${pad(Math.floor((seconds % 3600) / 60))}:${pad(seconds % 60)}`;
}

/** Whole minutes as 45m, 2h or 1h 30m. */
export function durationText(minutes: number): string {
  const whole = Math.max(0, Math.round(Number.isFinite(minutes) ? minutes : 0));
  if (whole < 60) return `${whole}m`;
  const hours = Math.floor(whole / 60);
  const rest = whole % 60;
  return rest === 0 ? `${hours}h` : `${hours}h ${rest}m`;
}

/** A local clock time as HH:MM. */
export function clockText(time: Date): string {
  return `${String(time.getHours()).padStart(2, "0")}:${String(time.getMinutes()).padStart(2, "0")}`;
}

/** Minutes from start to end, at least 0. */
export function minutesBetween(start: Date, end: Date): number {
  return Math.max(0, (end.getTime() - start.getTime()) / MINUTE_MS);
}

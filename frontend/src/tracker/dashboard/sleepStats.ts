// Sleep over the period: durations, typical times as circular means, regularity.
import type { SleepEntry } from "../model/types";

const DAY_MINUTES = 1440;
/** Below this length of the mean direction the times are spread evenly: there is no typical time. */
const SPREAD_EPSILON = 1e-9;

/** The mean time of day of clock times in minutes, or null when there is none (no times, or evenly spread). */
export function circularMeanMinutes(times: readonly number[]): number | null {
  if (times.length === 0) return null;
  let sin = 0;
  let cos = 0;
  for (const time of times) {
    const angle = (time / DAY_MINUTES) * 2 * Math.PI;
    sin += Math.sin(angle);
    cos += Math.cos(angle);
  }
  if (Math.hypot(sin, cos) / times.length < SPREAD_EPSILON) return null;
  let angle = Math.atan2(sin, cos);
  if (angle < 0) angle += 2 * Math.PI;
  return Math.round((angle / (2 * Math.PI)) * DAY_MINUTES) % DAY_MINUTES;
}

export function circularDistance(a: number, b: number): number {
  const difference = Math.abs(a - b) % DAY_MINUTES;
  return Math.min(difference, DAY_MINUTES - difference);
}

/** Minutes from bedtime to wake time, across midnight when the wake time is not later. */
export function sleepDurationMinutes(bedtime: number, wake: number): number {
  return wake > bedtime ? wake - bedtime : wake + DAY_MINUTES - bedtime;
}

export interface SleepSummary {
  nights: SleepEntry[];
  averageMinutes: number | null;
  typicalBedtime: number | null;
  typicalWake: number | null;
  /** Nights of at least seven hours. */
  goalNights: number;
  /** Mean circular distance of the bedtimes from their mean, or null. */
  regularity: number | null;
  bars: { date: string; minutes: number; height: number }[];
}

export function sleepSummary(entries: readonly SleepEntry[]): SleepSummary {
  const nights = entries
    .filter((entry) => entry.durationMinutes !== null)
    .sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
  const durations = nights.map((night) => night.durationMinutes!);
  const bedtimes = nights.map((night) => night.bedtimeMinutes).filter((value): value is number => value !== null);
  const wakes = nights.map((night) => night.wakeMinutes).filter((value): value is number => value !== null);
  const typicalBedtime = circularMeanMinutes(bedtimes);
  return {
    nights,
    averageMinutes: durations.length > 0 ? Math.round(durations.reduce((sum, value) => sum + value, 0) / durations.length) : null,
    typicalBedtime,
    typicalWake: circularMeanMinutes(wakes),
    goalNights: durations.filter((minutes) => minutes >= 420).length,
    regularity:
      typicalBedtime === null
        ? null
        : Math.round(bedtimes.reduce((sum, time) => sum + circularDistance(time, typicalBedtime), 0) / bedtimes.length),
    bars: nights.slice(-31).map((night) => ({
      date: night.date,
      minutes: night.durationMinutes!,
      height: Math.min(100, Math.max(6, (night.durationMinutes! / 600) * 100)),
    })),
  };
}

/** A time of day in minutes as HH:MM, "--:--" for none. */
export function minutesClock(minutes: number | null): string {
  if (minutes === null || !Number.isFinite(minutes)) return "--:--";
  const whole = ((Math.round(minutes) % DAY_MINUTES) + DAY_MINUTES) % DAY_MINUTES;
  return `${String(Math.floor(whole / 60)).padStart(2, "0")}:${String(whole % 60).padStart(2, "0")}`;
}

// What home's today part derives from the loaded days: the streak and the weight's trend.
import { addDays, dateText, parseDateText } from "../../shell/dates";
import { lineChart, slotPosition, type TrackerEntry } from "../../tracker";

export const SPARKLINE_POINTS = 14;
export const SPARKLINE_WIDTH = 120;
export const SPARKLINE_HEIGHT = 36;

/** Consecutive days ending today that have a tracker day; none today gives 0. */
export function streakCount(days: readonly Pick<TrackerEntry, "date">[], today: string): number {
  const dates = new Set(days.map((day) => day.date));
  const start = parseDateText(today);
  if (!start) return 0;
  let count = 0;
  while (dates.has(dateText(addDays(start, -count)))) count += 1;
  return count;
}

/** The typed weight minus the latest weight recorded on another day; null when either is missing. */
export function weightDifference(days: readonly Pick<TrackerEntry, "date" | "weightKg">[], today: string, typed: number | null): number | null {
  if (typed === null) return null;
  let latest: Pick<TrackerEntry, "date" | "weightKg"> | null = null;
  for (const day of days) {
    if (day.date !== today && day.weightKg !== null && (latest === null || day.date > latest.date)) latest = day;
  }
  return latest?.weightKg == null ? null : typed - latest.weightKg;
}

/** "+0.4 kg" / "-0.6 kg" in the locale: a sign when positive, one decimal. */
export function weightDifferenceText(difference: number, locale: string): string {
  const rounded = Math.round(difference * 10) / 10 || 0;
  const number = new Intl.NumberFormat(locale, { minimumFractionDigits: 1, maximumFractionDigits: 1 }).format(rounded);
  return `${rounded > 0 ? "+" : ""}${number} kg`;
}

/** The line of the last recorded weights in date order, lowest at the bottom; null with fewer than two. */
export function weightSparkline(days: readonly Pick<TrackerEntry, "date" | "weightKg">[]): string | null {
  const weights = [...days]
    .filter((day) => day.weightKg !== null)
    .sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0))
    .slice(-SPARKLINE_POINTS)
    .map((day) => day.weightKg as number);
  if (weights.length < 2) return null;
  const min = Math.min(...weights);
  const max = Math.max(...weights);
  const box = { width: SPARKLINE_WIDTH, height: SPARKLINE_HEIGHT, left: 0, right: 0, top: 0, bottom: 0 };
  // An even line sits at the bottom: a range of 0 counts as 1.
  const chart = lineChart(
    weights.map((value, index) => ({ position: slotPosition(index, weights.length), value })),
    box,
    min,
    max > min ? max : min + 1,
  );
  return chart.line;
}

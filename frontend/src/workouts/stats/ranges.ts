// Date ranges of the exercise detail and the analysis: presets ending today, or two chosen days.
import { addDays, dateText, daysBetween, parseDateText } from "../../shell/dates";

export const RANGE_PRESETS = ["30d", "90d", "ytd", "365d"] as const;
export type RangePreset = (typeof RANGE_PRESETS)[number];

export interface DateRange {
  from: string;
  to: string;
}

/** The preset's days up to today, or the custom days when both are filled. */
export function resolveRange(preset: RangePreset, customFrom: string, customTo: string, today: Date): DateRange {
  if (parseDateText(customFrom) && parseDateText(customTo)) return { from: customFrom, to: customTo };
  const back = { "30d": 29, "90d": 89, "365d": 364 } as const;
  const from = preset === "ytd" ? new Date(today.getFullYear(), 0, 1) : addDays(today, -back[preset]);
  return { from: dateText(from), to: dateText(today) };
}

/** As many days, ending the day before the range begins. */
export function previousRange(range: DateRange): DateRange {
  const from = parseDateText(range.from);
  const to = parseDateText(range.to);
  if (!from || !to) return range;
  const days = daysBetween(from, to) + 1;
  return { from: dateText(addDays(from, -days)), to: dateText(addDays(from, -1)) };
}

/** Whether a date (at noon, local time) falls within the range's days. */
export function inRange(date: string, range: DateRange): boolean {
  return parseDateText(date) !== null && date >= range.from && date <= range.to;
}

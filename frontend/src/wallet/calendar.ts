// Calendar arithmetic on date texts (year-month-day) and month texts (year-month), with no
// time zone: adding months keeps the day and clamps it to the month's length.

export interface CalendarDate {
  year: number;
  /** 1-12 */
  month: number;
  day: number;
}

const DATE_PATTERN = /^(\d{4})-(\d{2})-(\d{2})$/;
const MONTH_PATTERN = /^(\d{4})-(\d{2})$/;

const pad = (value: number, width = 2) => String(value).padStart(width, "0");

export function daysInMonth(year: number, month: number): number {
  return new Date(Date.UTC(year, month, 0)).getUTCDate();
}

/** The parts of a real calendar date, or null for any other text. */
export function parseCalendarDate(text: unknown): CalendarDate | null {
  if (typeof text !== "string") return null;
  const match = DATE_PATTERN.exec(text);
  if (!match) return null;
  const [year, month, day] = [Number(match[1]), Number(match[2]), Number(match[3])];
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return null;
  return { year, month, day };
}

export function formatDate(year: number, month: number, day: number): string {
  return `${pad(year, 4)}-${pad(month)}-${pad(day)}`;
}

export function monthText(year: number, month: number): string {
  return `${pad(year, 4)}-${pad(month)}`;
}

/** Year and month of a month text (year-month), or null. */
export function parseMonthText(text: unknown): { year: number; month: number } | null {
  if (typeof text !== "string") return null;
  const match = MONTH_PATTERN.exec(text);
  if (!match) return null;
  const month = Number(match[2]);
  return month >= 1 && month <= 12 ? { year: Number(match[1]), month } : null;
}

/** The year and month `count` months after the given one (negative: before). */
export function addMonths(year: number, month: number, count: number): { year: number; month: number } {
  const index = year * 12 + (month - 1) + count;
  return { year: Math.floor(index / 12), month: (((index % 12) + 12) % 12) + 1 };
}

/** A date of the given month with the day clamped to the month's length. */
export function clampedDate(year: number, month: number, day: number): string {
  return formatDate(year, month, Math.min(Math.max(1, day), daysInMonth(year, month)));
}

export function addDays(date: string, count: number): string {
  const parts = parseCalendarDate(date);
  if (!parts) return date;
  const moved = new Date(Date.UTC(parts.year, parts.month - 1, parts.day + count));
  return formatDate(moved.getUTCFullYear(), moved.getUTCMonth() + 1, moved.getUTCDate());
}

export function firstDayOfMonth(year: number, month: number): string {
  return formatDate(year, month, 1);
}

export function lastDayOfMonth(year: number, month: number): string {
  return formatDate(year, month, daysInMonth(year, month));
}

/** The month after a month text. */
export function nextMonthText(month: string): string {
  const parts = parseMonthText(month);
  if (!parts) return month;
  const next = addMonths(parts.year, parts.month, 1);
  return monthText(next.year, next.month);
}

/** Month texts from `from` to `to`, both included (empty when `to` is earlier). */
export function monthsBetween(from: string, to: string, limit = 1200): string[] {
  const months: string[] = [];
  if (!parseMonthText(from) || !parseMonthText(to)) return months;
  for (let month = from; month <= to && months.length < limit; month = nextMonthText(month)) months.push(month);
  return months;
}

/** The later of two date texts. */
export const laterDate = (a: string, b: string): string => (a >= b ? a : b);

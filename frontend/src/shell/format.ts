// Dates and numbers as the pages show them, in the interface's locale.
import { parseDateText } from "./dates";

export const capitalize = (text: string) => (text ? text[0].toLocaleUpperCase() + text.slice(1) : text);

export function monthName(locale: string, month: number, style: "long" | "short" = "long"): string {
  return capitalize(new Intl.DateTimeFormat(locale, { month: style }).format(new Date(2026, month - 1, 1)));
}

/** Weekday, day, month and year, capitalised. */
export function fullDate(locale: string, date: string): string {
  const day = parseDateText(date);
  if (!day) return date;
  return capitalize(new Intl.DateTimeFormat(locale, { weekday: "long", day: "numeric", month: "long", year: "numeric" }).format(day));
}

/** Formats date texts (capitalised; a text that is not a date unchanged), its formatter made once: for long lists. */
export function dateFormatter(locale: string, options: Intl.DateTimeFormatOptions): (date: string) => string {
  const format = new Intl.DateTimeFormat(locale, options);
  return (date) => {
    const day = parseDateText(date);
    return day ? capitalize(format.format(day)) : date;
  };
}

export function dateWith(locale: string, date: string, options: Intl.DateTimeFormatOptions): string {
  return dateFormatter(locale, options)(date);
}

export function formatNumber(locale: string, value: number, decimals = 1): string {
  return new Intl.NumberFormat(locale, { minimumFractionDigits: decimals, maximumFractionDigits: decimals }).format(value);
}

/** Up to `decimals` decimals, none when whole. */
export function formatUpTo(locale: string, value: number, decimals = 1): string {
  return new Intl.NumberFormat(locale, { maximumFractionDigits: decimals }).format(value);
}

/** A moment (a date-time text) as a short date and time; the text itself when it cannot be read. */
export function shortDateTime(locale: string, moment: string): string {
  const parsed = new Date(moment);
  return Number.isNaN(parsed.getTime()) ? moment : new Intl.DateTimeFormat(locale, { dateStyle: "short", timeStyle: "short" }).format(parsed);
}

/** A moment's local time of day in hours and minutes; the text itself when it cannot be read. */
export function localClock(locale: string, moment: string): string {
  const parsed = new Date(moment);
  return Number.isNaN(parsed.getTime()) ? moment : new Intl.DateTimeFormat(locale, { hour: "2-digit", minute: "2-digit" }).format(parsed);
}

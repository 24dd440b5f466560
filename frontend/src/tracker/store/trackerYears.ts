// The years the tracker lists (local storage) and the period the page shows.
import { readStoredJson, writeStoredJson } from "../../shell/storage";

export const TRACKER_YEARS_KEY = "quorvel.tracker-years";
export const FIRST_TRACKER_YEAR = 2026;

const isTrackerYear = (value: unknown): value is number =>
  typeof value === "number" && Number.isInteger(value) && value >= FIRST_TRACKER_YEAR;

/** Whole years from 2026 on, sorted, without repeats; [2026] when none remain. */
export function normalizeYears(value: unknown): number[] {
  const years = Array.isArray(value) ? [...new Set(value.filter(isTrackerYear))].sort((a, b) => a - b) : [];
  return years.length > 0 ? years : [FIRST_TRACKER_YEAR];
}

export function loadTrackerYears(): number[] {
  return normalizeYears(readStoredJson(TRACKER_YEARS_KEY));
}

export function saveTrackerYears(years: readonly number[]): void {
  writeStoredJson(TRACKER_YEARS_KEY, years);
}

export function withYear(years: readonly number[], year: number): number[] {
  return isTrackerYear(year) ? normalizeYears([...years, year]) : [...years];
}

/** Removing is refused while the year is the only one. */
export function withoutYear(years: readonly number[], year: number): number[] {
  if (years.length <= 1) return [...years];
  return normalizeYears(years.filter((candidate) => candidate !== year));
}

/** The selected year after the list changed: kept when listed, else the current year when listed, else the last. */
export function selectedYearFor(years: readonly number[], selected: number, currentYear: number): number {
  if (years.includes(selected)) return selected;
  if (years.includes(currentYear)) return currentYear;
  return years[years.length - 1];
}

export interface Period {
  year: number;
  /** 1 to 12, or 0 for the whole year. */
  month: number;
}

/** One month back (December of the year before after January), or one year back in year view. */
export function previousPeriod({ year, month }: Period): Period {
  if (month === 0) return { year: year - 1, month: 0 };
  return month === 1 ? { year: year - 1, month: 12 } : { year, month: month - 1 };
}

export function nextPeriod({ year, month }: Period): Period {
  if (month === 0) return { year: year + 1, month: 0 };
  return month === 12 ? { year: year + 1, month: 1 } : { year, month: month + 1 };
}

/** Going back stops at January of the smallest listed year (in year view, at that year). */
export function canGoBack({ year, month }: Period, years: readonly number[]): boolean {
  const first = Math.min(...years);
  return month === 0 ? year > first : year > first || month > 1;
}

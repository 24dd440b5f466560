// The reading page's figures, filters and order.
import type { ReadingItem } from "./types";

export type YearOrder = "none" | "asc" | "desc";
export type TitleOrder = "default" | "az" | "za";

export interface ReadingFilters {
  status: string | null;
  year: number | null;
  yearOrder: YearOrder;
  titleOrder: TitleOrder;
}

export const NO_FILTERS: ReadingFilters = { status: null, year: null, yearOrder: "none", titleOrder: "default" };

export function readingCounts(items: readonly ReadingItem[]) {
  const count = (status: string) => items.filter((item) => item.status === status).length;
  return { total: items.length, read: count("letto"), inProgress: count("in-lettura"), toBuy: count("da-comprare") };
}

/** The distinct reading years, newest first. */
export function readingYears(items: readonly ReadingItem[]): number[] {
  return [...new Set(items.flatMap((item) => (item.readingYear === null ? [] : [item.readingYear])))].sort((a, b) => b - a);
}

export function filterReadingItems(items: readonly ReadingItem[], filters: ReadingFilters, locale: string): ReadingItem[] {
  const byTitle = (a: ReadingItem, b: ReadingItem) => a.title.localeCompare(b.title, locale);
  const year = (item: ReadingItem) => item.readingYear ?? -1;
  return items
    .filter((item) => (filters.status === null || item.status === filters.status) && (filters.year === null || item.readingYear === filters.year))
    .sort((a, b) => {
      if (filters.yearOrder !== "none" && year(a) !== year(b)) return filters.yearOrder === "asc" ? year(a) - year(b) : year(b) - year(a);
      if (filters.titleOrder === "az") return byTitle(a, b);
      if (filters.titleOrder === "za") return byTitle(b, a);
      if (a.updatedAt !== b.updatedAt) return a.updatedAt < b.updatedAt ? 1 : -1;
      return byTitle(a, b);
    });
}

/** The year field keeps only digits, at most four. */
export const yearFieldText = (typed: string): string => typed.replace(/\D/g, "").slice(0, 4);

import { describe, expect, it } from "vitest";
import { filterReadingItems, NO_FILTERS, readingYears, yearFieldText } from "./readingList";
import { NEW_READING_ITEM, type ReadingItem } from "./types";

let serial = 0;
const book = (title: string, status: string, readingYear: number | null, updatedAt = "2026-01-01T00:00:00.000Z"): ReadingItem => ({
  ...NEW_READING_ITEM,
  id: String(++serial),
  title,
  status,
  readingYear,
  createdAt: updatedAt,
  updatedAt,
});

const books = [
  book("Zeta", "letto", 2024, "2026-01-03T00:00:00.000Z"),
  book("alfa", "letto", 2023, "2026-01-02T00:00:00.000Z"),
  book("Beta", "da-leggere", 2024, "2026-01-05T00:00:00.000Z"),
  book("Gamma", "letto", null, "2026-01-04T00:00:00.000Z"),
  book("Delta", "letto", 2024, "2026-01-03T00:00:00.000Z"),
];
const titles = (list: ReadingItem[]) => list.map((item) => item.title);

describe("reading list filters and order", () => {
  it("filters by year and status together", () => {
    expect(titles(filterReadingItems(books, { ...NO_FILTERS, status: "letto", year: 2024 }, "it-IT"))).toEqual(["Delta", "Zeta"]);
  });

  it.each([
    ["asc", ["Gamma", "alfa", "Beta", "Delta", "Zeta"]],
    ["desc", ["Beta", "Delta", "Zeta", "alfa", "Gamma"]],
  ] as const)("year order %s counts a missing year as -1, then sorts by title", (yearOrder, expected) => {
    expect(titles(filterReadingItems(books, { ...NO_FILTERS, yearOrder, titleOrder: "az" }, "it-IT"))).toEqual(expected);
  });

  it("orders by title with the locale, or by the last change and then the title", () => {
    expect(titles(filterReadingItems(books, { ...NO_FILTERS, titleOrder: "za" }, "it-IT"))).toEqual(["Zeta", "Gamma", "Delta", "Beta", "alfa"]);
    expect(titles(filterReadingItems(books, NO_FILTERS, "it-IT"))).toEqual(["Beta", "Gamma", "Delta", "Zeta", "alfa"]);
  });

  it("offers the distinct years, newest first", () => {
    expect(readingYears(books)).toEqual([2024, 2023]);
  });

  it.each([
    ["20a2b4", "2024"],
    ["1999123", "1999"],
    ["abc", ""],
    [" 2 0 2 5 ", "2025"],
  ])("the year field keeps the digits of %j: %j", (typed, kept) => {
    expect(yearFieldText(typed)).toBe(kept);
  });
});

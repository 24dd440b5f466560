import { describe, expect, it } from "vitest";
import { canGoBack, nextPeriod, normalizeYears, previousPeriod, selectedYearFor, withYear, withoutYear } from "./trackerYears";
import { normalizeSectionVisibility } from "./sectionVisibility";

describe("tracker years and periods", () => {
  it.each([
    [[2028, 2026, 2026.5, "2027", 2025, 2027, 2028], [2026, 2027, 2028]],
    [[], [2026]],
    ["not a list", [2026]],
    [[2020], [2026]],
  ])("keeps whole years from 2026 on, sorted and once: %j", (stored, years) => {
    expect(normalizeYears(stored)).toEqual(years);
  });

  it("adds years in order, refuses to remove the only one and picks the year shown after a removal", () => {
    expect(withYear([2026, 2028], 2027)).toEqual([2026, 2027, 2028]);
    expect(withYear([2026], 2025)).toEqual([2026]);
    expect(withoutYear([2026], 2026)).toEqual([2026]);
    expect(withoutYear([2026, 2027], 2026)).toEqual([2027]);
    expect(selectedYearFor([2026, 2027, 2028], 2029, 2027)).toBe(2027);
    expect(selectedYearFor([2026, 2028], 2027, 2027)).toBe(2028);
    expect(selectedYearFor([2026, 2028], 2026, 2027)).toBe(2026);
  });

  it("steps months and years and stops going back at January of the first year", () => {
    expect(previousPeriod({ year: 2027, month: 1 })).toEqual({ year: 2026, month: 12 });
    expect(nextPeriod({ year: 2026, month: 12 })).toEqual({ year: 2027, month: 1 });
    expect(previousPeriod({ year: 2027, month: 0 })).toEqual({ year: 2026, month: 0 });
    expect(nextPeriod({ year: 2027, month: 0 })).toEqual({ year: 2028, month: 0 });
    expect(canGoBack({ year: 2026, month: 1 }, [2026, 2027])).toBe(false);
    expect(canGoBack({ year: 2026, month: 2 }, [2026, 2027])).toBe(true);
    expect(canGoBack({ year: 2026, month: 0 }, [2026, 2027])).toBe(false);
    expect(canGoBack({ year: 2027, month: 0 }, [2026, 2027])).toBe(true);
  });

  it("shows every day section unless stored exactly false", () => {
    expect(normalizeSectionVisibility({ weight: false, sport: "false", habits: 0, notes: null })).toEqual({
      weight: false,
      sport: true,
      habits: true,
      nutrition: true,
      notes: true,
    });
    expect(normalizeSectionVisibility("x")).toEqual({ weight: true, sport: true, habits: true, nutrition: true, notes: true });
  });
});

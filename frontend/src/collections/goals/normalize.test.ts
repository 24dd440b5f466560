import { describe, expect, it } from "vitest";
import { normalizeKeyResults, normalizePerceived, normalizeQuarter, normalizeStatus, normalizeWeeklyTracking } from "./normalize";

describe("goal normalisation", () => {
  it("keeps labelled objects and plain texts as key results, at most 24", () => {
    const results = normalizeKeyResults([
      { id: " kr1 ", label: "  Lancio  ", completed: true, dueDate: "2026-02-01" },
      { id: "kr2", label: "Beta", completed: "yes", dueDate: "  " },
      "  Testo semplice ",
      { label: "   " },
      42,
      null,
    ]);
    expect(results).toMatchObject([
      { id: "kr1", label: "Lancio", completed: true, dueDate: "2026-02-01" },
      { id: "kr2", label: "Beta", completed: false, dueDate: null },
      { label: "Testo semplice", completed: false, dueDate: null },
    ]);
    expect(results[2].id).toMatch(/^[0-9a-f-]{36}$/);
    expect(normalizeKeyResults(Array.from({ length: 30 }, (_, i) => `KR ${i + 1}`)).map((r) => r.label)).toEqual(Array.from({ length: 24 }, (_, i) => `KR ${i + 1}`));
  });

  it("always gives twelve weeks, each from the first element of its week", () => {
    const weeks = normalizeWeeklyTracking([
      { week: 3, completed: true, progress: 140, note: "  prima " },
      { week: 3, completed: false, progress: 10, note: "seconda" },
      { week: 13, completed: true, progress: 90 },
      { week: 1, progress: -5 },
    ]);
    expect(weeks.map((week) => week.week)).toEqual([1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]);
    expect(weeks[0]).toEqual({ week: 1, completed: false, progress: 0, note: "" });
    expect(weeks[2]).toEqual({ week: 3, completed: true, progress: 100, note: "prima" });
    expect(weeks.filter((week) => week.completed)).toHaveLength(1);
  });

  it.each([
    [normalizeQuarter, [7, 0, "x", 2.6, null], [4, 1, 1, 2, 1]],
    [normalizePerceived, [150, -3, "x", 49.6], [100, 0, 0, 50]],
    [normalizeStatus, ["at-risk", "off-track", "On track", null], ["at-risk", "off-track", "on-track", "on-track"]],
  ] as const)("clamps and defaults %o", (normalize, inputs, expected) => {
    expect(inputs.map((value) => (normalize as (value: unknown) => unknown)(value))).toEqual(expected);
  });
});

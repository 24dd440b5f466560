import { afterEach, describe, expect, it, vi } from "vitest";
import { normalizeWeeklyTracking } from "./normalize";
import { currentPosition, goalProgress, goalStreak, quarterFigures, quarterRunway } from "./progress";
import type { QuarterGoal } from "./types";

const ZONES = ["Europe/Rome", "America/New_York", "Australia/Lord_Howe", "Pacific/Auckland", "UTC"];
const originalZone = process.env.TZ;

afterEach(() => {
  vi.useRealTimers();
  process.env.TZ = originalZone;
});

function goal(fields: Partial<QuarterGoal> & { done?: number[]; progress?: number[] }): QuarterGoal {
  const { done = [], progress = [], ...rest } = fields;
  return {
    id: crypto.randomUUID(),
    year: 2026,
    quarter: 1,
    title: "Goal",
    metricLabel: "MRR",
    startValue: 0,
    currentValue: 0,
    targetValue: 100,
    perceivedProgress: 50,
    status: "on-track",
    keyResults: [],
    weeklyTracking: normalizeWeeklyTracking(Array.from({ length: 12 }, (_, i) => ({ week: i + 1, completed: done.includes(i + 1), progress: progress[i] ?? 0 }))),
    realityWorked: "",
    realityToImprove: "",
    realityMotivation: "",
    createdAt: "",
    updatedAt: "",
    ...rest,
  };
}

describe.each(ZONES)("in %s", (zone) => {
  it.each([
    [0, 500, 2000, 25],
    [10, 4, 0, 60],
    [5, 5, 5, 100],
    [5, 4, 5, 0],
    [0, 2500, 2000, 100],
    [100, 120, 50, 0],
  ])("start %d, current %d, target %d: %d%%", (startValue, currentValue, targetValue, expected) => {
    process.env.TZ = zone;
    expect(goalProgress({ startValue, currentValue, targetValue })).toBe(expected);
  });

  it.each([
    [[1, 2, 3, 5, 6], 2],
    [[12], 1],
    [[10, 11, 12], 3],
    [[], 0],
    [[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12], 12],
  ])("completed weeks %j give a streak of %d", (done, streak) => {
    process.env.TZ = zone;
    expect(goalStreak(goal({ done }))).toBe(streak);
  });

  it.each([
    [[2026, 1, 15, 9, 0], { year: 2026, quarter: 1, week: 3 }],
    [[2026, 2, 15, 23, 59], { year: 2026, quarter: 1, week: 7 }],
    [[2026, 3, 12, 0, 30], { year: 2026, quarter: 1, week: 11 }],
    [[2026, 3, 31, 23, 0], { year: 2026, quarter: 1, week: 12 }],
    [[2026, 4, 1, 0, 0], { year: 2026, quarter: 2, week: 1 }],
    [[2026, 10, 29, 0, 30], { year: 2026, quarter: 4, week: 5 }],
    [[2026, 12, 31, 23, 59], { year: 2026, quarter: 4, week: 12 }],
  ])("the local time %j is %j, counted in calendar days", ([y, m, d, h, min], position) => {
    process.env.TZ = zone;
    vi.useFakeTimers();
    vi.setSystemTime(new Date(y, m - 1, d, h, min));
    expect(currentPosition()).toEqual(position);
  });
});

describe("a quarter's figures", () => {
  it("averages, counts and marks weeks over the quarter's goals", () => {
    const goals = [
      goal({ currentValue: 100, done: [1, 2], progress: [100, 50] }),
      goal({ currentValue: 25, done: [1, 3, 4, 5], progress: [50, 0] }),
    ];
    expect(quarterFigures(goals)).toEqual({ average: 63, completed: 1, total: 2, streak: 3, completedWeeks: 6, weekSlots: 24 });
    const runway = quarterRunway(goals);
    expect(runway[0]).toEqual({ week: 1, progress: 75, complete: true });
    expect(runway[1]).toEqual({ week: 2, progress: 25, complete: false });
  });

  it("shows nothing, not NaN, and marks no week complete when the quarter has no goals", () => {
    expect(quarterFigures([])).toEqual({ average: null, completed: 0, total: 0, streak: 0, completedWeeks: 0, weekSlots: 0 });
    expect(quarterRunway([]).every((week) => week.progress === null && !week.complete)).toBe(true);
  });
});

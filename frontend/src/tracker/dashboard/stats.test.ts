import { describe, expect, it } from "vitest";
import { emptyTrackerEntry } from "../days/buildTrackerDays";
import type { Habit, SportEntry, TrackerEntry } from "../model/types";
import { buildPeriodDays, isFilledDay, type PeriodDay } from "./periodDays";
import { barHeights, filledDays, habitAdherence, noteDays, nutritionAverages, recentFilledDays, seriesSummary, sportSeries, stepDays, weightSeries, weightSummary } from "./stats";

const day = (date: string, patch: Partial<TrackerEntry> = {}): TrackerEntry => ({ ...emptyTrackerEntry(date), ...patch });
const sport = (date: string, activityType: string, minutes: number | null): SportEntry => ({
  id: `${date}-${activityType}-${minutes}`,
  date,
  activityType,
  minutes,
  createdAt: "",
  updatedAt: "",
});
const habit = (key: string, hidden = false): Habit => ({ key, label: key, color: "#fff", hidden, position: 0, iconKey: "star" });
const april = (n: number) => `2026-04-${String(n).padStart(2, "0")}`;

describe("filled-in days", () => {
  it.each<[string, Partial<TrackerEntry>, SportEntry[], boolean]>([
    ["an empty row", {}, [], false],
    ["a weight", { weightKg: 70 }, [], true],
    ["the workout flag", { didWorkout: true }, [], true],
    ["a workout type of blanks only", { workoutType: "  " }, [], false],
    ["a workout type", { workoutType: "Corsa" }, [], true],
    ["workout minutes of 0", { workoutMinutes: 0 }, [], true],
    ["a built-in habit", { creatine: true }, [], true],
    ["a custom habit that is false", { customHabits: { "custom-a": false } }, [], false],
    ["a custom habit that is true", { customHabits: { "custom-a": true } }, [], true],
    ["sugars only", { sugarsG: 3 }, [], true],
    ["a note of blanks", { notes: "   " }, [], false],
    ["a note", { notes: "ok" }, [], true],
    ["an empty sport entry", {}, [sport(april(1), " ", null)], false],
    ["a sport entry with minutes", {}, [sport(april(1), "", 20)], true],
  ])("%s", (_case, patch, sportEntries, filled) => {
    const [first] = buildPeriodDays(2026, 4, [day(april(1), patch)], sportEntries);
    expect(isFilledDay(first)).toBe(filled);
  });

  it("counts 12 filled days of 30 as 12/30 and 40% of the period", () => {
    const days = buildPeriodDays(2026, 4, Array.from({ length: 12 }, (_, i) => day(april(i * 2 + 1), { notes: "x" })), []);
    expect(filledDays(days)).toEqual({ filled: 12, total: 30, percent: 40 });
    expect(filledDays([])).toEqual({ filled: 0, total: 0, percent: 0 });
  });

  it("lists the last six filled days, newest first", () => {
    const days = buildPeriodDays(2026, 4, [1, 3, 5, 7, 9, 11, 13].map((n) => day(april(n), { weightKg: 70 })), []);
    expect(recentFilledDays(days).map((entry) => entry.date)).toEqual([13, 11, 9, 7, 5, 3].map(april));
  });
});

describe("habit adherence", () => {
  it("gives 30% for 63 ticks of seven habits over a 30-day month, with the top habit first on a tie", () => {
    const keys = ["didWorkout", "readBook", "stepsOver8000", "skincare", "meditation", "supplements", "custom-x"];
    // 9 ticks per habit = 63 in all; the workout habit gets 5 of them from sport entries.
    const entries = Array.from({ length: 9 }, (_, i) =>
      day(april(i + 1), {
        didWorkout: i >= 5,
        readBook: true,
        stepsOver8000: true,
        skincare: true,
        meditation: true,
        supplements: true,
        customHabits: { "custom-x": true },
      }),
    );
    const sportEntries = Array.from({ length: 5 }, (_, i) => sport(april(i + 1), "Corsa", 30));
    const days = buildPeriodDays(2026, 4, entries, sportEntries);
    const { completions, percent, top } = habitAdherence(days, keys.map((key) => habit(key, key === "skincare")));
    expect(completions.map((completion) => completion.completed)).toEqual([9, 9, 9, 9, 9, 9, 9]);
    expect(percent).toBe(30);
    expect(top?.habit.key).toBe("didWorkout");
  });

  it("has no top habit and 0% without habits or days", () => {
    expect(habitAdherence([], [])).toEqual({ completions: [], percent: 0, top: null });
  });
});

describe("series", () => {
  const days: PeriodDay[] = buildPeriodDays(
    2026,
    0,
    [
      day("2026-01-05", { didWorkout: true, workoutMinutes: 40, weightKg: 80 }),
      day("2026-01-06", { didWorkout: false, workoutMinutes: 99, weightKg: 81 }),
      day("2026-03-01", { didWorkout: true, workoutMinutes: -10, weightKg: 79.5 }),
    ],
    [sport("2026-01-06", "Yoga", 20), sport("2026-03-01", "Corsa", 15)],
  );

  it("sums sport per month in year view: a day's own minutes count when it has the flag or a sport entry", () => {
    const months = sportSeries(days, true);
    expect(months.slice(0, 4).map((point) => point.value)).toEqual([40 + 99 + 20, 0, 15, 0]);
  });

  it("sums sport per day in month view: the day's minutes only with the flag on", () => {
    const january = buildPeriodDays(2026, 1, days.map((entry) => entry.day).filter((entry) => entry !== null), [sport("2026-01-06", "Yoga", 20)]);
    const series = sportSeries(january, false);
    expect(series).toHaveLength(31);
    expect([series[4].value, series[5].value]).toEqual([40, 20]);
  });

  it("averages the weights per month in year view and keeps months without weights out", () => {
    const points = weightSeries(days, true);
    expect(points).toEqual([
      { index: 0, value: 80.5 },
      { index: 2, value: 79.5 },
    ]);
    expect(weightSummary(points)).toEqual({ mean: 80, trend: -1 });
    expect(weightSummary(points.slice(0, 1))).toEqual({ mean: 80.5, trend: null });
  });

  it("draws bars from the largest value, positive ones at least 4 pixels, zeros at 2, also when every value is 0", () => {
    expect(barHeights([0, 1, 50, 100])).toEqual([2, 4, 54, 108]);
    expect(barHeights([0, 0, 0])).toEqual([2, 2, 2]);
    expect(barHeights([])).toEqual([]);
  });

  it("averages each nutrition value over the days that have it", () => {
    const averaged = nutritionAverages(
      buildPeriodDays(2026, 4, [day(april(1), { kcalTotal: 2000, proteinG: 100 }), day(april(2), { kcalTotal: 1000, sugarsG: 0 })], []),
    );
    expect(averaged).toEqual({ kcal: 1500, protein: 100, carbs: null, sugars: 0, fats: null });
  });
});

describe("period figures", () => {
  const days = buildPeriodDays(
    2026,
    4,
    [
      day(april(2), { stepsOver8000: true, notes: " fatto ", weightKg: 70.4, readBook: true }),
      day(april(3), { stepsOver8000: false, notes: "  ", weightKg: null }),
      day(april(9), { stepsOver8000: true, weightKg: 69.8, readBook: true, meditation: true }),
      day(april(10), { meditation: true, workoutMinutes: 50, carbsG: 200, fatsG: 60 }),
      day(april(11), { meditation: true, carbsG: 250, fatsG: 70 }),
    ],
    // The 20th has sport but no tracker row.
    [sport(april(9), "Corsa", -15), sport(april(9), "Yoga", 25), sport(april(20), "Bici", 10)],
  );

  it("counts the days with steps and with a note that is not blank", () => {
    expect([stepDays(days), noteDays(days)]).toEqual([2, 1]);
  });

  it("totals a series, counts its active points and averages over them only", () => {
    expect(seriesSummary([{ index: 0, value: 0 }, { index: 1, value: 30 }, { index: 2, value: 15 }, { index: 3, value: 0 }])).toEqual({ total: 45, active: 2, average: 22.5 });
    expect(seriesSummary([{ index: 0, value: 0 }])).toEqual({ total: 0, active: 0, average: null });
  });

  it("gives each weighed day's weight in month view and never takes a sport entry's negative minutes", () => {
    expect(weightSeries(days, false)).toEqual([
      { index: 1, value: 70.4 },
      { index: 8, value: 69.8 },
    ]);
    expect(sportSeries(days, false)[8].value).toBe(25);
    // Minutes of a day without the flag or sport do not count.
    expect(sportSeries(days, true)[3].value).toBe(25 + 10);
    expect(weightSummary([])).toEqual({ mean: null, trend: null });
    expect(nutritionAverages(days)).toMatchObject({ carbs: 225, fats: 65 });
  });

  it("puts on top the habit of the highest rate and keeps as many recent days as asked", () => {
    const { top, completions } = habitAdherence(days, [habit("readBook"), habit("meditation"), habit("didWorkout")]);
    expect(top?.habit.key).toBe("meditation");
    expect(completions.map((completion) => [completion.completed, completion.rate])).toEqual([
      [2, 2 / 30],
      [3, 3 / 30],
      [2, 2 / 30],
    ]);
    expect(recentFilledDays(days, 2).map((entry) => entry.date)).toEqual([april(20), april(11)]);
  });
});

import { describe, expect, it } from "vitest";
import { DEFAULT_MEAL_TIMES, PLANNER_MEAL_SLOTS } from "../../nutrition/constants";
import type { QuarterGoal } from "../../collections/goals/types";
import type { ReadingItem } from "../../collections/reading/types";
import type { Subscription } from "../../wallet/subscriptions/types";
import type { WalletTransaction } from "../../wallet/types";
import type { WorkoutExercise, WorkoutSession, WorkoutSetEntry } from "../../workouts/types";
import {
  bookInProgress,
  currentOrNextMeal,
  goalRatio,
  lastWorkout,
  latestMeasurement,
  leadingGoal,
  monthBalance,
  plannerWeekday,
  upcomingRenewals,
} from "./widgetRules";

const at = (hours: number, minutes = 0) => hours * 60 + minutes;

describe("current or next meal", () => {
  const times = { ...DEFAULT_MEAL_TIMES, lunch: "13:00", dinner: "20:00" };
  it.each([
    [at(13, 30), "lunch"],
    [at(13, 59), "lunch"],
    [at(14, 0), "dinner"],
    [at(14, 30), "dinner"],
    [at(12, 59), "lunch"],
    [at(21, 30), null],
  ])("with lunch and dinner shown, at minute %i: %s", (now, slot) => {
    expect(currentOrNextMeal(["dinner", "lunch"], times, now)).toBe(slot);
  });

  it("orders the meals by their times, not by their slots", () => {
    expect(currentOrNextMeal([...PLANNER_MEAL_SLOTS], { ...DEFAULT_MEAL_TIMES, breakfast: "23:00" }, at(22, 40))).toBe("snackEvening");
    expect(currentOrNextMeal([...PLANNER_MEAL_SLOTS], { ...DEFAULT_MEAL_TIMES, breakfast: "23:00" }, at(23, 40))).toBe("breakfast");
  });

  it("counts Monday as 1 and Sunday as 7", () => {
    expect([plannerWeekday(new Date(2026, 2, 9)), plannerWeekday(new Date(2026, 2, 15))]).toEqual([1, 7]);
  });
});

const goal = (patch: Partial<QuarterGoal>): QuarterGoal =>
  ({ id: "g", year: 2026, quarter: 1, title: "G", metricLabel: "kg", startValue: 0, currentValue: 0, targetValue: 10, status: "on-track", ...patch }) as QuarterGoal;

describe("quarter goal", () => {
  it.each([
    [{ startValue: 0, currentValue: 5, targetValue: 10 }, 0.5],
    [{ startValue: 80, currentValue: 77, targetValue: 74 }, 0.5],
    [{ startValue: 5, currentValue: 9, targetValue: 5 }, 0],
    [{ startValue: 0, currentValue: 15, targetValue: 10 }, 1.5],
  ])("ratio of %o is %f", (values, ratio) => {
    expect(goalRatio(values)).toBe(ratio);
  });

  it("picks the current quarter's goal furthest along", () => {
    const goals = [
      goal({ id: "past", quarter: 4, year: 2025, currentValue: 10 }),
      goal({ id: "low", currentValue: 2 }),
      goal({ id: "high", currentValue: 7 }),
      goal({ id: "next", quarter: 2, currentValue: 9 }),
    ];
    expect(leadingGoal(goals, new Date(2026, 2, 31))?.id).toBe("high");
    expect(leadingGoal(goals, new Date(2026, 6, 1))).toBeNull();
  });
});

describe("last workout", () => {
  const session = (id: string, performedOn: string | null, ignored = false) => ({ id, title: id, performedOn, ignored }) as WorkoutSession;
  const exercise = (id: string, workoutId: string) => ({ id, workoutId }) as WorkoutExercise;
  const set = (workoutExerciseId: string, reps: number | null, weightKg: number | null) => ({ workoutExerciseId, reps, weightKg }) as WorkoutSetEntry;

  it("takes the latest session not ignored, with its exercises, sets and volume", () => {
    const found = lastWorkout(
      [session("old", "2026-03-01"), session("hidden", "2026-03-09", true), session("planned", null), session("last", "2026-03-08")],
      [exercise("e1", "last"), exercise("e2", "last"), exercise("e3", "old")],
      [set("e1", 10, 60), set("e1", 8, 62.5), set("e2", 12, null), set("e3", 10, 100)],
    );
    expect(found).toMatchObject({ session: { id: "last" }, exercises: 2, sets: 3, volume: 1100 });
  });

  it("is missing without a performed session", () => {
    expect(lastWorkout([session("hidden", "2026-03-09", true), session("planned", null)], [], [])).toBeNull();
  });
});

describe("reading", () => {
  const book = (id: string, status: string) => ({ id, status }) as ReadingItem;
  it.each([
    [[book("a", "letto"), book("b", "letto-parzialmente"), book("c", "in-lettura"), book("d", "in-lettura")], "c"],
    [[book("a", "letto"), book("b", "letto-parzialmente"), book("c", "letto-parzialmente")], "b"],
    [[book("a", "letto"), book("b", "da-leggere")], undefined],
  ])("%#", (books, id) => {
    expect(bookInProgress(books)?.id).toBe(id);
  });
});

describe("month balance", () => {
  const transaction = (type: string, amount: number, date: string, excludedFromAnalytics = false) =>
    ({ type, amount, date, excludedFromAnalytics }) as WalletTransaction;
  it("sums this month's income and expenses, leaving out excluded ones, transfers and other months", () => {
    expect(
      monthBalance(
        [
          transaction("income", 2000, "2026-03-01"),
          transaction("expense", 350.5, "2026-03-09"),
          transaction("expense", 1000, "2026-03-10", true),
          transaction("transfer", 500, "2026-03-05"),
          transaction("expense", 90, "2026-02-28"),
          transaction("income", 10, "2026-04-01"),
        ],
        "2026-03-10",
      ),
    ).toEqual({ income: 2000, expense: 350.5, balance: 1649.5 });
  });
});

describe("latest measurement", () => {
  it("takes the latest date whatever the order", () => {
    const entry = (date: string) => ({ date, values: {}, updatedAt: "" }) as never;
    expect(latestMeasurement([entry("2026-02-01"), entry("2026-03-01"), entry("2026-01-01")])?.date).toBe("2026-03-01");
    expect(latestMeasurement([])).toBeNull();
  });
});

describe("renewals", () => {
  const subscription = (id: string, renewalDate: string, patch: Partial<Subscription> = {}) =>
    ({ id, name: id, status: "attivo", renewalDate, endDate: null, ...patch }) as Subscription;
  const now = new Date(2026, 2, 10, 18, 30);

  it("keeps active ones renewing within 14 days, nearest first", () => {
    const found = upcomingRenewals(
      [
        subscription("in14", "2026-03-24"),
        subscription("in15", "2026-03-25"),
        subscription("tomorrow", "2026-03-11"),
        subscription("today", "2026-03-10"),
        subscription("yesterday", "2026-03-09"),
        subscription("paused", "2026-03-12", { status: "disattivato" }),
        subscription("endsToday", "2026-03-12", { endDate: "2026-03-10" }),
        subscription("endsLater", "2026-03-12", { endDate: "2026-03-11" }),
      ],
      now,
    );
    expect(found.map(({ subscription: { id }, days }) => [id, days])).toEqual([
      ["today", 0],
      ["tomorrow", 1],
      ["endsLater", 2],
      ["in14", 14],
    ]);
  });

  it("counts days across a daylight-saving change", () => {
    expect(upcomingRenewals([subscription("a", "2026-03-30")], new Date(2026, 2, 28, 23))[0].days).toBe(2);
  });
});

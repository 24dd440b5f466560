import { describe, expect, it } from "vitest";
import { manualSeries, recordedSeries } from "./exercises";
import { inRange, previousRange, resolveRange } from "./ranges";
import { computeRecords, recordYears, shownRecords, timeSince, type ExerciseRecord } from "./records";
import { bestSet, exerciseDisplayName, formatKg, formatWorkoutDuration, sessionDate, workoutIndex } from "./sessionFacts";
import { history } from "./testData";

describe("session facts", () => {
  it("dates a session by its day, else its start, else its creation", () => {
    const [withDay, withStart, created] = history([{ id: "a", date: "2026-03-01" }, { id: "b", date: "2026-03-02" }, { id: "c", date: "2026-03-03" }]).sessions;
    Object.assign(withStart, { performedOn: null, startedAt: "2026-03-09T23:30:00.000Z" });
    Object.assign(created, { performedOn: null, startedAt: null, createdAt: "2026-03-10T08:00:00.000Z" });
    expect([sessionDate(withDay), sessionDate(withStart), sessionDate(created)]).toEqual(["2026-03-01", "2026-03-09", "2026-03-10"]);
  });

  it.each([
    [59 * 60 + 29, "59m"],
    [59 * 60 + 30, "1h 0m"],
    [2 * 3600 + 5 * 60, "2h 5m"],
    [Number.NaN, "—"],
    [-60, "—"],
  ])("shows %s seconds as %s", (seconds, text) => {
    expect(formatWorkoutDuration(seconds)).toBe(text);
  });

  it("names a catalogue exercise in the language, and keeps the stored title otherwise", () => {
    expect(exerciseDisplayName("79D0BB3A", "Panca", "en")).toBe("Barbell Bench Press");
    expect(exerciseDisplayName(" 79D0BB3A ", "Panca", "it")).toBe("Panca piana con bilanciere");
    expect([exerciseDisplayName("", "Mio", "en"), exerciseDisplayName(null, "Mio", "en"), exerciseDisplayName("NOPE0000", "Mio", "en")]).toEqual(["Mio", "Mio", "Mio"]);
  });

  it("picks the heaviest set, then the most repetitions, then the largest volume", () => {
    const sets = [
      { id: 1, weightKg: 80, reps: 8 },
      { id: 2, weightKg: 100, reps: 3 },
      { id: 3, weightKg: 100, reps: 5 },
      { id: 4, weightKg: 90, reps: 12 },
    ];
    expect(bestSet(sets)?.id).toBe(3);
    expect(bestSet([{ id: 1, weightKg: null, reps: 5 }, { id: 2, weightKg: 0, reps: 6 }])?.id).toBe(2);
    expect(bestSet([])).toBeUndefined();
  });

  it("links exercises by position and sets by index whatever order they are stored in", () => {
    const data = history([{ id: "s", date: "2026-03-01", exercises: [{ title: "A", sets: [[10, 1], [20, 2]] }, { title: "B", sets: [[30, 3]] }] }]);
    data.exercises.reverse();
    data.setEntries.reverse();
    const index = workoutIndex(data);
    expect(index.exercisesOf.get("s")?.map((exercise) => exercise.exerciseTitle)).toEqual(["A", "B"]);
    expect(index.setsOf.get("s:e0")?.map((set) => set.weightKg)).toEqual([10, 20]);
    expect(index.sessionOf.get("s")?.id).toBe("s");
    expect(workoutIndex(data)).toBe(index);
  });

  it("shows whole kilograms in the locale's format", () => {
    expect([formatKg(12345.6, "it-IT"), formatKg(999.4, "en-US")]).toEqual(["12.346 kg", "999 kg"]);
  });
});

describe("date ranges", () => {
  const today = new Date(2026, 2, 15);

  it.each([
    ["90d", "", "", { from: "2025-12-16", to: "2026-03-15" }],
    ["365d", "", "", { from: "2025-03-16", to: "2026-03-15" }],
    ["ytd", "", "", { from: "2026-01-01", to: "2026-03-15" }],
    ["30d", "2026-01-01", "not a day", { from: "2026-02-14", to: "2026-03-15" }],
  ] as const)("%s with custom days %j to %j", (preset, from, to, expected) => {
    expect(resolveRange(preset, from, to, today)).toEqual(expected);
  });

  it("gives back an unreadable range as it is and keeps a day inside only when readable", () => {
    expect(previousRange({ from: "2026-03-01", to: "bad" })).toEqual({ from: "2026-03-01", to: "bad" });
    expect(previousRange({ from: "2026-03-10", to: "2026-03-10" })).toEqual({ from: "2026-03-09", to: "2026-03-09" });
    const range = { from: "2026-03-01", to: "2026-03-31" };
    expect(["2026-03-01", "2026-03-31", "2026-02-28", "2026-04-01", "2026-03-1x"].map((date) => inRange(date, range))).toEqual([true, true, false, false, false]);
  });
});

describe("records and series", () => {
  const record = (title: string, weightKg: number, reps: number): ExerciseRecord => ({ key: title, title, weightKg, reps, volume: weightKg * reps, sessionTitle: "", date: "" });

  it("lists the years with sessions, newest first, without unreadable ones", () => {
    const data = history([{ id: "a", date: "2024-05-01" }, { id: "b", date: "2026-01-01" }, { id: "c", date: "2024-07-01" }, { id: "d", date: "20xx-01-01" }, { id: "e", date: "2025-01-01" }]);
    expect(recordYears(data)).toEqual(["2026", "2025", "2024"]);
  });

  it("prefers, at equal weight and repetitions, the later session, and names untitled sessions", () => {
    const data = history([
      { id: "late", title: " ", date: "2026-04-01", exercises: [{ title: "Squat", sets: [[100, 5]] }] },
      { id: "early", date: "2026-03-01", exercises: [{ title: "Squat", sets: [[100, 5]] }, { title: "  ", sets: [[500, 1]] }] },
    ]);
    expect(computeRecords(data, null, "it")).toEqual([{ key: "name:squat", title: "Squat", weightKg: 100, reps: 5, volume: 500, sessionTitle: "Workout", date: "2026-04-01" }]);
  });

  it("keeps the heaviest set as the record, then the one of more repetitions, whatever came later", () => {
    const data = history([
      {
        id: "a",
        date: "2026-01-05",
        exercises: [{ title: " Squat ", sets: [[100, 3]] }, { title: "Stacco", sets: [[100, 5]] }, { title: "Panca", sets: [[80, 5]] }, { title: "Trazioni", sets: [[null, 12]] }],
      },
      {
        id: "b",
        date: "2026-02-05",
        exercises: [{ title: "Squat", sets: [[90, 10]] }, { title: "Stacco", sets: [[120, 1]] }, { title: "Panca", sets: [[80, 8]] }, { title: "Trazioni", sets: [[null, 8]] }],
      },
      { id: "c", date: "2026-03-05", exercises: [{ title: "Squat", sets: [[100, 2]] }, { title: "Plank", sets: [] }] },
    ]);
    // Bodyweight sets (no weight, so no volume) are compared by their repetitions too.
    expect(computeRecords(data, null, "it").map((entry) => [entry.title, entry.weightKg, entry.reps, entry.date])).toEqual([
      ["Squat", 100, 3, "2026-01-05"],
      ["Stacco", 120, 1, "2026-02-05"],
      ["Panca", 80, 8, "2026-02-05"],
      ["Trazioni", 0, 12, "2026-01-05"],
      ["Plank", 0, 0, "2026-03-05"],
    ]);
  });

  it("orders shown records by weight, then repetitions, then title", () => {
    const records = [record("b", 50, 10), record("a", 50, 10), record("c", 50, 12), record("d", 80, 1), record("e", 0, 30)];
    expect(shownRecords(records, false, "", "it").map((entry) => entry.title)).toEqual(["d", "c", "a", "b", "e"]);
    expect(shownRecords(records, true, "  A ", "it").map((entry) => entry.title)).toEqual(["a"]);
  });

  it.each([
    [30, { unit: "month", value: 1 }],
    [365, { unit: "year", value: 1 }],
    [0, { unit: "day", value: 0 }],
  ])("tells %s days as %j", (days, expected) => {
    expect(timeSince(days)).toEqual(expected);
  });

  it("takes a session's later block of an exercise, leaves hidden, weightless and setless sessions out, and orders manual entries by day", () => {
    const data = history([
      { id: "a", date: "2026-03-05", exercises: [{ title: "Squat", sets: [[100, 5], [105, 3]] }, { title: "Squat", sets: [[90, 8]] }] },
      { id: "b", date: "2026-03-01", exercises: [{ title: "Squat", sets: [[null, 20]] }] },
      { id: "h", date: "2026-03-03", ignored: true, exercises: [{ title: "Squat", sets: [[200, 1]] }] },
      { id: "o", date: "2026-04-01", exercises: [{ title: "Squat", sets: [[120, 1]] }] },
      { id: "z", date: "2026-03-20", exercises: [{ title: "Squat", sets: [[100, 1]] }] },
      { id: "y", date: "2026-03-10", exercises: [{ title: "Squat", sets: [[95, 2]] }] },
      { id: "e", date: "2026-03-12", exercises: [{ title: "Squat", sets: [] }] },
    ]);
    expect(recordedSeries(data, "name:squat", { from: "2026-03-01", to: "2026-03-31" })).toEqual({
      points: [
        { date: "2026-03-05", weightKg: 105, reps: 3 },
        { date: "2026-03-10", weightKg: 95, reps: 2 },
        { date: "2026-03-20", weightKg: 100, reps: 1 },
      ],
      totalSets: 6,
      workouts: 3,
    });
    const entries = [
      { id: "2", exerciseKey: "name:squat", date: "2026-03-09", value: 101, createdAt: "", updatedAt: "" },
      { id: "1", exerciseKey: "name:squat", date: "2026-03-02", value: 99, createdAt: "", updatedAt: "" },
      { id: "3", exerciseKey: "name:squat", date: "2026-05-02", value: 130, createdAt: "", updatedAt: "" },
      { id: "4", exerciseKey: "name:squat", date: "2026-03-20", value: 103, createdAt: "", updatedAt: "" },
    ];
    expect(manualSeries(entries, { from: "2026-03-01", to: "2026-03-31" })).toEqual([
      { date: "2026-03-02", weightKg: 99, reps: null },
      { date: "2026-03-09", weightKg: 101, reps: null },
      { date: "2026-03-20", weightKg: 103, reps: null },
    ]);
  });
});

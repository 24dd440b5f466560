import { describe, expect, it } from "vitest";
import { BODY_ZONES } from "../../shell/body/bodyShapes";
import englishTexts from "../../shell/i18n/en/desktop";
import italianTexts from "../../shell/i18n/it/desktop";
import { ANALYSIS_ZONES, bodyHeat, countRange, radarPoint, radarShapes } from "./analysis";
import { dashboardYears, heatIntensity, heatMap, sessionSummaries, yearFigures } from "./dashboard";
import { exerciseItems, progressChart, recordedSeries } from "./exercises";
import { compareSessionSets, groupByMonth, PRESET_ORDER_KEYS, presetOrder, reconcileOrder, sameTypeNeighbours, sessionViews, typeExercises } from "./history";
import { previousRange, resolveRange } from "./ranges";
import { computeRecords, shownRecords, timeSince } from "./records";
import { bestSet, formatWorkoutDuration } from "./sessionFacts";
import { catalogRow as row, history } from "./testData";

describe("dashboard", () => {
  it("grades a day's longest session", () => {
    const table: [number | null, number][] = [[null, 0], [-1, 0], [0, 0], [1, 1], [3599, 1], [3600, 2], [5099, 2], [5100, 3], [20000, 3]];
    expect(table.map(([seconds]) => heatIntensity(seconds))).toEqual(table.map(([, level]) => level));
    const data = history([
      { id: "a", date: "2026-03-04", durationMinutes: 50 },
      { id: "b", date: "2026-03-04", durationMinutes: 70 },
      { id: "c", date: "2026-03-05", durationMinutes: 200, ignored: true },
    ]);
    const map = heatMap(sessionSummaries(data), 2026);
    const cell = (date: string) => map.weeks.flat().find((c) => c.date === date);
    expect([cell("2026-03-04")?.level, cell("2026-03-05")?.level]).toEqual([2, 0]);
  });

  it("lays the heat map from the Monday before 1 January, months over the column of their first day", () => {
    const map = heatMap([], 2026);
    expect(map.weeks[0].map((c) => [c.date, c.inYear])).toEqual([
      ["2025-12-29", false],
      ["2025-12-30", false],
      ["2025-12-31", false],
      ["2026-01-01", true],
      ["2026-01-02", true],
      ["2026-01-03", true],
      ["2026-01-04", true],
    ]);
    expect(map.weeks.flat().at(-1)?.date).toBe("2026-12-31");
    expect(map.weeks.flat().every((c) => c.level === 0)).toBe(true);
    expect(map.monthColumns.slice(0, 3)).toEqual([0, 4, 8]);
  });

  it("sums a year's visible sessions and shows zeros for a year without any", () => {
    const data = history([
      { id: "a", title: "Push", date: "2026-01-10", durationMinutes: 90, exercises: [{ title: "Panca", sets: [[100, 5], [null, 8]] }, { title: " panca ", sets: [[50, 10]] }] },
      { id: "b", title: "Pull", date: "2026-02-10", durationMinutes: 30, exercises: [{ title: "Trazioni", sets: [[0, 8]] }] },
      { id: "c", title: "Pull", date: "2026-02-12", durationMinutes: 30, ignored: true },
      { id: "d", title: "Legs", date: "2025-12-31" },
    ]);
    const summaries = sessionSummaries(data);
    expect(dashboardYears(summaries, 2030)).toEqual([2026, 2025]);
    expect(dashboardYears([], 2030)).toEqual([2030]);
    expect(yearFigures(summaries, 2026)).toEqual({
      workouts: 2,
      hours: 2,
      volumeKg: 1000,
      uniqueExercises: 2,
      perMonth: [1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
      types: [
        { title: "Push", count: 1 },
        { title: "Pull", count: 1 },
      ],
    });
    expect(yearFigures(summaries, 2024)).toMatchObject({ workouts: 0, hours: 0, volumeKg: 0, uniqueExercises: 0, types: [] });
  });
});

describe("analysis", () => {
  const catalog = [row("repdb:bench-press", ["pectoralis_major", "triceps_brachii"]), row("name:mio", ["CHEST", "back"], "Mio")];

  it("counts an exercise once per body group, whatever its sets, and finds custom rows by title", () => {
    const data = history([
      { id: "a", date: "2026-03-10", exercises: [{ title: "Bench", templateId: "79D0BB3A", sets: [[80, 5], [80, 5], [80, 5]] }, { title: " MIO ", sets: [[1, 1]] }] },
      { id: "b", date: "2026-03-11", ignored: true, exercises: [{ title: "Bench", templateId: "79D0BB3A", sets: [[80, 5]] }] },
      { id: "c", date: "2026-04-01", exercises: [{ title: "Bench", templateId: "79D0BB3A", sets: [[80, 5]] }] },
    ]);
    const count = countRange(data, catalog, { from: "2026-03-01", to: "2026-03-30" });
    expect(count).toEqual({ groups: { petto: 2, schiena: 1, spalle: 0, braccia: 1, addome: 0, gambe: 0 }, workouts: 1, sets: 4 });
    const heat = bodyHeat(count.groups);
    expect(heat.groups).toMatchObject({ petto: 1, schiena: 0.5, braccia: 0.5, gambe: 0 });
    expect(heat.zones).toMatchObject({ chest: 1, waist: 0.5, bicep: 0.5, forearm: 0.5, calf: 0 });
    expect(bodyHeat({ petto: 0, schiena: 0, spalle: 0, braccia: 0, addome: 0, gambe: 0 }).zones.chest).toBe(0);
  });

  it("compares a range with as many days before it, on a radar whose first axis points up", () => {
    expect(previousRange({ from: "2026-03-01", to: "2026-03-30" })).toEqual({ from: "2026-01-30", to: "2026-02-28" });
    const today = new Date(2026, 2, 15);
    expect(resolveRange("30d", "", "", today)).toEqual({ from: "2026-02-14", to: "2026-03-15" });
    expect(resolveRange("ytd", "2026-01-01", "", today)).toEqual({ from: "2026-01-01", to: "2026-03-15" });
    expect(resolveRange("90d", "2025-05-01", "2025-05-31", today)).toEqual({ from: "2025-05-01", to: "2025-05-31" });
    expect(radarPoint(0, 1)).toEqual([160, 56]);
    expect(radarPoint(3, 1)[1]).toBeCloseTo(264);
    const shapes = radarShapes({ petto: 4, schiena: 0, spalle: 0, braccia: 0, addome: 0, gambe: 0 }, { petto: 2, schiena: 0, spalle: 0, braccia: 0, addome: 0, gambe: 0 });
    expect(shapes.current.split(" ")[0]).toBe("160.00,56.00");
    expect(shapes.previous.split(" ")[0]).toBe("160.00,108.00");
    expect(ANALYSIS_ZONES.map((z) => z.group)).toEqual(["petto", "schiena", "spalle", "braccia", "addome", "gambe"]);
  });

  it("names every body group in both languages and lights at least one zone the body figure draws", () => {
    for (const { group, labelKey, zones } of ANALYSIS_ZONES) {
      expect([group, labelKey in italianTexts, labelKey in englishTexts]).toEqual([group, true, true]);
      expect(zones.length, group).toBeGreaterThan(0);
      for (const zone of zones) expect(BODY_ZONES, group).toContain(zone);
    }
  });
});

describe("records", () => {
  it("keeps per exercise the heaviest set, then more repetitions, then the later date, without hidden sessions", () => {
    const data = history([
      { id: "m", date: "2026-03-05", exercises: [{ title: "Panca", templateId: "79D0BB3A", sets: [[100, 3], [100, 5]] }] },
      { id: "y", date: "2026-05-05", title: "Upper", exercises: [{ title: "Bench Press (Barbell)", templateId: "79D0BB3A", sets: [[100, 5]] }] },
      { id: "h", date: "2026-06-01", ignored: true, exercises: [{ title: "Panca", templateId: "79D0BB3A", sets: [[140, 1]] }] },
      { id: "j", date: "2025-01-01", exercises: [{ title: "Squat", sets: [[120, 2]] }, { title: "Plank", sets: [[null, null]] }] },
    ]);
    const all = computeRecords(data, null, "it");
    expect(all.find((r) => r.key === "repdb:bench-press")).toMatchObject({ title: "Panca piana con bilanciere", weightKg: 100, reps: 5, date: "2026-05-05", sessionTitle: "Upper" });
    expect(computeRecords(data, "2025", "it").map((r) => r.title).sort()).toEqual(["Plank", "Squat"]);
    expect(shownRecords(all, true, "", "it").map((r) => r.title)).toEqual(["Squat", "Panca piana con bilanciere"]);
    expect(shownRecords(all, false, "PLA", "it").map((r) => [r.title, r.weightKg])).toEqual([["Plank", 0]]);
    const restored = history([{ id: "h", date: "2026-06-01", exercises: [{ title: "Panca", templateId: "79D0BB3A", sets: [[140, 1]] }] }]);
    expect(computeRecords(restored, "2026", "en")[0]).toMatchObject({ title: "Barbell Bench Press", weightKg: 140 });
    expect([timeSince(29), timeSince(45), timeSince(364), timeSince(800)]).toEqual([
      { unit: "day", value: 29 },
      { unit: "month", value: 2 },
      { unit: "month", value: 12 },
      { unit: "year", value: 2 },
    ]);
    const [first, second] = [{ weightKg: 10, reps: 3 }, { weightKg: 10, reps: 3 }];
    expect(bestSet([first, second])).toBe(first);
    expect(bestSet([{ weightKg: null, reps: 20 }, second])).toBe(second);
  });
});

describe("history", () => {
  const data = history([
    { id: "p10", date: "2026-03-10", exercises: [{ title: "Croci ai cavi", templateId: "651F844C", sets: [[20, 12]] }, { title: "Panca", templateId: "79D0BB3A", sets: [[82.5, 8], [80, 8], [null, 10]] }] },
    { id: "p03", date: "2026-03-03", exercises: [{ title: "Panca", templateId: "79D0BB3A", sets: [[80, 8], [80, 7]] }] },
    { id: "l", title: "Legs", date: "2026-02-20", source: "hevy" },
  ]);
  const views = sessionViews(data);
  const byId = (id: string) => views.find((v) => v.id === id)!;

  it("groups sessions by month and finds the previous and latest sessions of the same type", () => {
    expect(groupByMonth(views).map((g) => [g.month, g.sessions.map((s) => s.id)])).toEqual([
      ["2026-03", ["p10", "p03"]],
      ["2026-02", ["l"]],
    ]);
    expect(sameTypeNeighbours(views, byId("p10"))).toEqual({ previous: byId("p03"), latestOther: byId("p03") });
    expect(sameTypeNeighbours(views, byId("p03"))).toEqual({ previous: null, latestOther: byId("p10") });
    expect(formatWorkoutDuration(3900)).toBe("1h 5m");
    expect([formatWorkoutDuration(2700), formatWorkoutDuration(0), formatWorkoutDuration(null)]).toEqual(["45m", "—", "—"]);
  });

  it("compares set by set with missing sides counting 0, preset exercises first", () => {
    const blocks = compareSessionSets(byId("p10"), byId("p03"), PRESET_ORDER_KEYS, "it");
    expect(blocks.map((b) => b.exerciseTitle)).toEqual(["Panca", "Croci ai cavi"]);
    expect(blocks[0].rows.map((r) => [r.number, r.weightDiff, r.repsDiff, r.volumeDiff, r.b === null])).toEqual([
      [1, 2.5, 0, 20, false],
      [2, 0, 1, 80, false],
      [3, 0, 10, 0, true],
    ]);
    expect([blocks[0].setsA, blocks[0].setsB, blocks[0].volumeA, blocks[0].volumeB]).toEqual([3, 2, 1300, 1200]);
    expect(compareSessionSets(byId("p10"), byId("p03"), [], "it").map((b) => b.exerciseTitle)).toEqual(["Croci ai cavi", "Panca"]);
  });

  it("keeps a user's order for the exercises the type still has and appends new ones", () => {
    const exercises = typeExercises(views, "Push", "it", "it");
    expect(exercises.map((e) => e.key)).toEqual(["repdb:bench-press", "repdb:cable-crossover"]);
    expect(presetOrder(exercises)).toEqual(["repdb:bench-press", "repdb:cable-crossover"]);
    expect(reconcileOrder(["repdb:cable-crossover", "gone", "repdb:cable-crossover"], exercises)).toEqual(["repdb:cable-crossover", "repdb:bench-press"]);
  });
});

describe("exercise browser", () => {
  it("lists exercises that only sessions name, and a weight series of one point per session", () => {
    const data = history([
      { id: "a", date: "2026-03-01", exercises: [{ title: "Squat libero", sets: [[60, 5]] }, { title: "Panca", templateId: "79D0BB3A", sets: [[70, 5], [80, 5], [75, 5]] }, { title: "Panca", templateId: "79D0BB3A", sets: [[60, 5], [60, 5], [61, 5], [82.5, 3]] }] },
      { id: "b", date: "2026-02-01", ignored: true, exercises: [{ title: "Squat libero", sets: [[50, 5]] }] },
      { id: "c", date: "2026-01-01", exercises: [{ title: "Panca", templateId: "79D0BB3A", sets: [[80, 5]] }] },
    ]);
    const items = exerciseItems([row("repdb:bench-press", ["pectoralis_major"], "Panca piana con bilanciere")], data, "it", "it", "Esercizio");
    expect(items.map((i) => [i.key, i.displayName, i.workoutsCount, i.lastPerformed, i.isDefault])).toEqual([
      ["repdb:bench-press", "Panca piana con bilanciere", 2, "2026-03-01", false],
      ["name:squat libero", "Squat libero", 2, "2026-03-01", false],
    ]);
    const series = recordedSeries(data, "repdb:bench-press", { from: "2026-01-01", to: "2026-03-31" });
    expect(series).toEqual({ points: [{ date: "2026-01-01", weightKg: 80, reps: 5 }, { date: "2026-03-01", weightKg: 82.5, reps: 3 }], totalSets: 8, workouts: 2 });
    const chart = progressChart(series.points);
    expect(chart.points.map((p) => [p.x, p.y])).toEqual([[48, 264], [742, 20]]);
    expect(chart.grid.map((g) => g.value)).toEqual([80, 80.83, 81.67, 82.5]);
    expect(progressChart([{ date: "2026-01-01", weightKg: 50, reps: 1 }]).points[0]).toMatchObject({ x: 395, y: 142 });
    expect(progressChart(Array.from({ length: 10 }, (_, i) => ({ date: `d${i}`, weightKg: i, reps: 1 }))).labels.map((l) => l.date)).toEqual(["d0", "d2", "d4", "d5", "d7", "d9"]);
  });
});

import { describe, expect, it } from "vitest";
import { countRange, radarPoint } from "./analysis";
import { dashboardYears, heatIntensity, sessionSummaries, yearFigures, type SessionSummary } from "./dashboard";
import { catalogRow, history } from "./testData";

const summary = (id: string, date: string, fields: Partial<SessionSummary> = {}): SessionSummary => ({
  id,
  title: "Push",
  date,
  durationSeconds: 0,
  ignored: false,
  volumeKg: 0,
  setsCount: 0,
  exerciseTitles: [],
  ...fields,
});

describe("year dashboard", () => {
  it("sums a session's sets and volume and names an untitled one", () => {
    const [untitled] = sessionSummaries(history([{ id: "a", title: "  ", date: "2026-03-01", exercises: [{ title: "Panca", sets: [[80, 5], [85, 3]] }, { title: "Croci", sets: [[12.5, 10]] }] }]));
    expect(untitled).toMatchObject({ title: "Workout", setsCount: 3, volumeKg: 400 + 255 + 125, exerciseTitles: ["panca", "croci"] });
    const [trimmed] = sessionSummaries(history([{ id: "b", title: " Legs ", date: "2026-03-01" }]));
    expect(trimmed.title).toBe("Legs");
  });

  it("lists the readable years once each, newest first", () => {
    const summaries = [summary("a", "2024-05-01"), summary("b", "2026-01-01"), summary("c", "2025-07-01"), summary("d", "2026-02-01"), summary("e", "abcd-01-01"), summary("f", "0000-01-01")];
    expect(dashboardYears(summaries, 2030)).toEqual([2026, 2025, 2024]);
  });

  it("orders types by how often they were done and counts sessions in their month only", () => {
    const figures = yearFigures(
      [
        summary("a", "2026-01-10", { title: "Legs" }),
        summary("b", "2026-12-31", { title: "Push" }),
        summary("c", "2026-02-10", { title: "Push" }),
        summary("d", "2026-13-01", { title: "Push" }),
        summary("e", "2026-00-05", { title: "Legs", durationSeconds: 5400 }),
        summary("f", "2026-02-11", { title: "Pull", ignored: true }),
      ],
      2026,
    );
    expect(figures.perMonth).toEqual([1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1]);
    expect(figures.types).toEqual([
      { title: "Push", count: 3 },
      { title: "Legs", count: 2 },
    ]);
    expect([figures.workouts, figures.hours]).toEqual([5, 1.5]);
  });

  it("grades a time that is not a number as no time", () => {
    expect(heatIntensity("3600" as unknown as number)).toBe(0);
  });
});

describe("analysis", () => {
  it("finds a session's exercise by the first catalogue row of its title, in any case", () => {
    const catalog = [catalogRow("name:rematore", ["latissimus_dorsi", "coda"], " Rematore "), catalogRow("name:altro", ["quadriceps"], "rematore"), catalogRow("name:vuoto", [], "Vuoto")];
    const data = history([{ id: "a", date: "2026-03-10", exercises: [{ title: " REMATORE ", templateId: "NOTINCAT", sets: [[50, 10]] }, { title: "Vuoto", templateId: "NOTINCAT2", sets: [] }, { title: "Ignoto", sets: [[1, 1]] }] }]);
    const count = countRange(data, catalog, { from: "2026-03-01", to: "2026-03-31" });
    expect(count).toEqual({ groups: { petto: 0, schiena: 1, spalle: 0, braccia: 0, addome: 0, gambe: 0 }, workouts: 1, sets: 2 });
  });

  it("places a radar point from the centre along its axis", () => {
    const [x, y] = radarPoint(1, 0.5);
    // The second of six axes, 60° clockwise from the top.
    expect(x).toBeCloseTo(160 + Math.sin(Math.PI / 3) * 52, 9);
    expect(y).toBeCloseTo(160 - Math.cos(Math.PI / 3) * 52, 9);
    expect(radarPoint(4, 1, 10)[0]).toBeCloseTo(160 - Math.sin(Math.PI / 3) * 10, 9);
  });
});

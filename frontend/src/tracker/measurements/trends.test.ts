import { describe, expect, it } from "vitest";
import { emptyMeasurementValues, METRICS, metricValue, type MeasurementColumn, type MeasurementEntry, type MetricKey } from "./metrics";
import { metricTrends, rowsInRange } from "./trends";

const row = (date: string, values: Partial<Record<MeasurementColumn, number>>): MeasurementEntry => ({
  date,
  values: { ...emptyMeasurementValues(), ...values },
  updatedAt: "",
});
const metric = (key: MetricKey) => METRICS.find((candidate) => candidate.key === key)!;

describe("metric values", () => {
  it.each<[string, MetricKey, Partial<Record<MeasurementColumn, number>>, number | null]>([
    ["a pair is averaged", "bicep", { bicep_left: 35, bicep_right: 36 }, 35.5],
    ["one side alone stands for the pair", "calf", { calf_right: 38.4 }, 38.4],
    ["a pair with no side is missing", "forearm", { bicep_left: 30 }, null],
    ["a single metric is its column", "waist", { waist: 81.2 }, 81.2],
  ])("%s", (_case, key, values, expected) => {
    expect(metricValue(row("2026-03-01", values), metric(key))).toBe(expected);
  });
});

describe("trends", () => {
  it("compares the latest averaged value with the first and the previous of the range, by the metric's goal", () => {
    const rows = rowsInRange(
      [
        row("2026-03-20", { bicep_left: 36, bicep_right: 37, waist: 80.05 }),
        row("2026-01-10", { bicep_left: 34, bicep_right: 35, waist: 80 }),
        row("2026-02-15", { bicep_left: 35, waist: 84 }),
        row("2025-12-01", { bicep_left: 10, bicep_right: 10, waist: 99 }),
      ],
      "2026-01-01",
      "",
    );
    expect(rows.map((entry) => entry.date)).toEqual(["2026-01-10", "2026-02-15", "2026-03-20"]);
    const trends = new Map(metricTrends(rows).map((trend) => [trend.metric.key, trend]));
    const bicep = trends.get("bicep")!;
    expect([bicep.first, bicep.previous, bicep.latest, bicep.totalChange, bicep.lastChange, bicep.trend]).toEqual([34.5, 35, 36.5, 2, 1.5, "improved"]);
    // Less than 0.1 of change is stable; a waist that grows would be a decline.
    expect(trends.get("waist")!.trend).toBe("stable");
    expect(metricTrends([row("2026-01-01", { waist: 80 }), row("2026-02-01", { waist: 82 })])[3].trend).toBe("decline");
    expect(trends.get("chest")).toMatchObject({ series: [], first: null, totalChange: null, trend: "stable" });
  });
});

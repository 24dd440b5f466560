import { describe, expect, it } from "vitest";
import type { SleepEntry } from "../model/types";
import { circularDistance, circularMeanMinutes, minutesClock, sleepDurationMinutes, sleepSummary } from "./sleepStats";

const night = (date: string, bedtimeMinutes: number | null, wakeMinutes: number | null, durationMinutes: number | null): SleepEntry => ({
  id: `tracker-sleep:${date}`,
  date,
  bedtimeMinutes,
  wakeMinutes,
  durationMinutes,
  quality: null,
  note: "",
});

describe("sleep", () => {
  it.each([
    [[23 * 60 + 30, 30], 0],
    [[22 * 60, 23 * 60], 22 * 60 + 30],
    [[60], 60],
    [[1439, 1], 0],
    [[], null],
    [[0, 720], null],
    [[0, 480, 960], null],
  ])("the typical time of %j is %s", (times, mean) => {
    expect(circularMeanMinutes(times)).toBe(mean);
  });

  it.each([
    [1410, 30, 60],
    [30, 1410, 60],
    [100, 100, 0],
    [0, 720, 720],
  ])("the distance of %s and %s is %s minutes", (a, b, distance) => {
    expect(circularDistance(a, b)).toBe(distance);
  });

  it.each([
    [23 * 60 + 30, 7 * 60, 450],
    [22 * 60, 23 * 60, 60],
    [7 * 60, 7 * 60, 1440],
    [0, 480, 480],
  ])("from %s to %s sleeps %s minutes, across midnight when the wake time is not later", (bed, wake, minutes) => {
    expect(sleepDurationMinutes(bed, wake)).toBe(minutes);
  });

  it("bedtimes 23:30 and 00:30 give 00:00 and ±30 minutes; nights without a duration are left out", () => {
    const summary = sleepSummary([
      night("2026-04-02", 30, 7 * 60 + 30, 420),
      night("2026-04-01", 23 * 60 + 30, 7 * 60, 450),
      night("2026-04-03", 22 * 60, null, null),
    ]);
    expect(summary.nights.map((entry) => entry.date)).toEqual(["2026-04-01", "2026-04-02"]);
    expect(summary).toMatchObject({ averageMinutes: 435, typicalBedtime: 0, typicalWake: 435, goalNights: 2, regularity: 30 });
    expect(summary.bars).toEqual([
      { date: "2026-04-01", minutes: 450, height: 75 },
      { date: "2026-04-02", minutes: 420, height: 70 },
    ]);
    expect(minutesClock(summary.typicalBedtime)).toBe("00:00");
  });

  it("shows no typical bedtime nor regularity for bedtimes twelve hours apart, and keeps bars between 6% and 100%", () => {
    const summary = sleepSummary([night("2026-04-01", 0, 30, 20), night("2026-04-02", 720, 60, 1440)]);
    expect(summary.typicalBedtime).toBeNull();
    expect(summary.regularity).toBeNull();
    expect(minutesClock(summary.typicalBedtime)).toBe("--:--");
    expect(summary.bars.map((bar) => bar.height)).toEqual([6, 100]);
  });

  it("keeps the last 31 nights as bars", () => {
    const nights = Array.from({ length: 40 }, (_, i) => night(`2026-0${i < 20 ? 3 : 4}-${String((i % 20) + 1).padStart(2, "0")}`, null, null, 400));
    const { bars } = sleepSummary(nights);
    expect(bars).toHaveLength(31);
    expect(bars[30].date).toBe("2026-04-20");
  });
});

describe("sleep figures at their edges", () => {
  it.each([
    [null, "--:--"],
    [Number.NaN, "--:--"],
    [-30, "23:30"],
    [1440 + 65, "01:05"],
    [59.6, "01:00"],
  ])("shows %s minutes as %s", (minutes, text) => {
    expect(minutesClock(minutes)).toBe(text);
  });

  it("has no figures without nights", () => {
    expect(sleepSummary([])).toMatchObject({ nights: [], averageMinutes: null, typicalBedtime: null, typicalWake: null, goalNights: 0, regularity: null, bars: [] });
  });

  it("counts a night of exactly seven hours towards the goal and rounds the average to the minute", () => {
    const summary = sleepSummary([night("2026-04-01", null, null, 419), night("2026-04-02", null, null, 420), night("2026-04-03", null, null, 422)]);
    expect(summary).toMatchObject({ goalNights: 2, averageMinutes: 420, typicalBedtime: null, regularity: null });
  });

  it("measures regularity over the bedtimes around their typical time", () => {
    const summary = sleepSummary([night("2026-04-01", 22 * 60, 6 * 60, 480), night("2026-04-03", 24 * 60 - 60, null, 480), night("2026-04-02", 23 * 60, 7 * 60, 480)]);
    expect(summary.nights.map((entry) => entry.date)).toEqual(["2026-04-01", "2026-04-02", "2026-04-03"]);
    expect(summary.typicalBedtime).toBe(22 * 60 + 40);
    // The night without a wake time leaves the typical one alone.
    expect(summary.typicalWake).toBe(6 * 60 + 30);
    // 40, 20 and 20 minutes from 22:40.
    expect(summary.regularity).toBe(27);
  });
});

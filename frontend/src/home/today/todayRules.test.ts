import { describe, expect, it } from "vitest";
import { streakCount, weightDifference, weightDifferenceText, weightSparkline } from "./todayRules";

const days = (...dates: string[]) => dates.map((date) => ({ date }));
const weights = (...pairs: [string, number | null][]) => pairs.map(([date, weightKg]) => ({ date, weightKg }));

describe("streak", () => {
  it.each([
    ["three days up to today", days("2026-03-08", "2026-03-09", "2026-03-10"), 3],
    ["none today, even with the two before", days("2026-03-08", "2026-03-09"), 0],
    ["a gap ends the count", days("2026-03-06", "2026-03-08", "2026-03-09", "2026-03-10"), 3],
    ["across a month's end", days("2026-02-27", "2026-02-28", "2026-03-01", "2026-03-02", "2026-03-03", "2026-03-04", "2026-03-05", "2026-03-06", "2026-03-07", "2026-03-08", "2026-03-09", "2026-03-10"), 12],
    ["today only", days("2026-03-10"), 1],
  ])("%s", (_, list, count) => {
    expect(streakCount(list, "2026-03-10")).toBe(count);
  });

  it("counts across a daylight-saving change", () => {
    expect(streakCount(days("2026-03-28", "2026-03-29", "2026-03-30"), "2026-03-30")).toBe(3);
  });
});

describe("weight difference", () => {
  it.each([
    ["down from three days ago", weights(["2026-03-07", 80]), 79.4, "-0.6 kg", "down"],
    ["up from the latest other day", weights(["2026-03-01", 70], ["2026-03-09", 79], ["2026-03-10", 60]), 79.4, "+0.4 kg", "up"],
    ["even", weights(["2026-03-09", 79.4]), 79.4, "0.0 kg", "even"],
  ])("%s", (_, list, typed, text, direction) => {
    const difference = weightDifference(list, "2026-03-10", typed);
    expect(difference).not.toBeNull();
    expect(weightDifferenceText(difference!, "en-US")).toBe(text);
    expect(difference! > 0 ? "up" : difference! < 0 ? "down" : "even").toBe(direction);
  });

  it("is missing without a typed weight or another day's weight", () => {
    expect(weightDifference(weights(["2026-03-09", 80]), "2026-03-10", null)).toBeNull();
    expect(weightDifference(weights(["2026-03-10", 80], ["2026-03-09", null]), "2026-03-10", 79)).toBeNull();
  });

  it("writes the decimal in the interface language", () => {
    expect(weightDifferenceText(-0.6, "it-IT")).toBe("-0,6 kg");
    expect(weightDifferenceText(-0.04, "it-IT")).toBe("0,0 kg");
  });
});

describe("weight sparkline", () => {
  it("draws the weights in date order, lowest at the bottom, highest at the top", () => {
    expect(weightSparkline(weights(["2026-03-03", 81], ["2026-03-01", 80], ["2026-03-02", null], ["2026-03-05", 79]))).toBe(
      "M0 18 L60 0 L120 36",
    );
  });

  it("keeps the last fourteen weights", () => {
    const list = Array.from({ length: 20 }, (_, index) => ({ date: `2026-03-${String(index + 1).padStart(2, "0")}`, weightKg: index < 6 ? 200 : 80 + index / 10 }));
    const line = weightSparkline(list)!;
    expect(line.split(" L")).toHaveLength(14);
    expect(line.startsWith("M0 36")).toBe(true);
    expect(line.endsWith("L120 0")).toBe(true);
  });

  it("lays an even line at the bottom, with two decimals", () => {
    expect(weightSparkline(weights(["2026-03-01", 80], ["2026-03-02", 80], ["2026-03-03", 80]))).toBe("M0 36 L60 36 L120 36");
    expect(weightSparkline(weights(["2026-03-01", 80], ["2026-03-02", 81], ["2026-03-03", 80.5], ["2026-03-04", 80]))).toBe("M0 36 L40 0 L80 18 L120 36");
    expect(weightSparkline(weights(["2026-03-01", 1], ["2026-03-02", 2], ["2026-03-03", 3], ["2026-03-04", 4], ["2026-03-05", 5], ["2026-03-06", 6], ["2026-03-07", 7]))).toContain("L20 30 ");
  });

  it("needs two weights", () => {
    expect(weightSparkline(weights(["2026-03-01", 80], ["2026-03-02", null]))).toBeNull();
  });
});

import { describe, expect, it } from "vitest";
import { barWidth, labelledIndexes, monotonePath, monotoneTangents, niceStep, valueAxis } from "./chartMath";

describe("axis steps", () => {
  it.each([
    [0.3, 0.5],
    [1, 1],
    [1.01, 2],
    [2.3, 2.5],
    [26, 50],
    [101, 200],
    [250, 250],
    [7500, 10000],
    [0, 1],
  ])("the nice step at or above %s is %s", (raw, step) => {
    expect(niceStep(raw)).toBe(step);
  });

  it.each([
    ["values from 1000 to 1200", [1000, 1200], false, { min: 1000, max: 1200, step: 50 }],
    ["equal values widened by 10%", [500, 500], false, { min: 450, max: 550, step: 25 }],
    ["zeros widened by 1", [0, 0], false, { min: -1, max: 1, step: 0.5 }],
    ["bars include 0", [-30, 80], true, { min: -50, max: 100, step: 50 }],
    ["bars above 0 start at 0", [40, 95], true, { min: 0, max: 100, step: 25 }],
    ["uneven values round outward", [13, 97], false, { min: 0, max: 100, step: 25 }],
  ])("%s", (_case, values, bars, expected) => {
    const axis = valueAxis(values, bars);
    expect(axis).toMatchObject(expected);
    expect(axis.ticks[0]).toBe(expected.min);
    expect(axis.ticks.at(-1)).toBe(expected.max);
    expect(axis.ticks.length).toBe(Math.round((expected.max - expected.min) / expected.step) + 1);
  });
});

describe("horizontal axis", () => {
  it.each([
    [24, 400, [5, 11, 17, 23]],
    [5, 100, [1, 4]],
    [12, 2000, [1, 3, 5, 7, 9, 11]],
    [1, 600, [0]],
  ])("labels %s points on %s pixels counting back from the last", (points, width, expected) => {
    expect(labelledIndexes(points, width)).toEqual(expected);
  });

  it.each([
    [2, 3],
    [20, 12.4],
    [100, 22],
  ])("a slot of %s pixels holds a bar of %s", (slot, width) => {
    expect(barWidth(slot)).toBeCloseTo(width, 6);
  });
});

describe("monotone curve", () => {
  it("is flat where the slope changes sign or is 0, and takes the end slopes at the ends", () => {
    const tangents = monotoneTangents([
      { x: 0, y: 0 },
      { x: 1, y: 2 },
      { x: 2, y: 1 },
      { x: 3, y: 1 },
      { x: 4, y: 3 },
    ]);
    expect(tangents).toEqual([2, 0, 0, 0, 2]);
  });

  it("uses the weighted harmonic mean of the neighbouring slopes inside a monotone run", () => {
    const [, middle] = monotoneTangents([
      { x: 0, y: 0 },
      { x: 1, y: 1 },
      { x: 3, y: 5 },
    ]);
    // h0 = 1, h1 = 2, d0 = 1, d1 = 2: 3 (h0 + h1) / ((2 h1 + h0) / d0 + (h1 + 2 h0) / d1)
    expect(middle).toBeCloseTo(9 / (5 + 2), 10);
  });

  it("draws cubic segments whose control points stay within a monotone run", () => {
    const points = [
      { x: 0, y: 100 },
      { x: 30, y: 60 },
      { x: 60, y: 55 },
      { x: 90, y: 10 },
    ];
    const path = monotonePath(points);
    expect(path.startsWith("M0,100 C10,")).toBe(true);
    const numbers = [...path.matchAll(/-?\d+(\.\d+)?,(-?\d+(\.\d+)?)/g)].map((match) => Number(match[2]));
    for (const y of numbers) expect(y >= 10 && y <= 100).toBe(true);
    expect(path.split(" C")).toHaveLength(4);
  });
});

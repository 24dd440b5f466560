import { describe, expect, it } from "vitest";
import { lineChart, slotPosition, spreadIndexes, weightAxis } from "./lineChart";

describe("line charts", () => {
  it("widens a weight axis spanning less than 0.2 by 0.15 on each side", () => {
    const axis = weightAxis([80.0, 80.1]);
    expect(axis.min).toBeCloseTo(79.85, 10);
    expect(axis.max).toBeCloseTo(80.25, 10);
    [80.25, 80.15, 80.05, 79.95, 79.85].forEach((label, index) => expect(axis.labels[index]).toBeCloseTo(label, 10));
    expect(weightAxis([70, 80])).toMatchObject({ min: 70, max: 80 });
  });

  it("puts a single point in the middle and equal values at mid height", () => {
    const box = { width: 288, height: 102, left: 16, right: 16, top: 12, bottom: 16 };
    const single = lineChart([{ position: slotPosition(0, 1), value: 35 }], box, 35, 35);
    expect(single.points).toEqual([{ x: 144, y: 12 + 74 / 2, value: 35 }]);
    const pair = lineChart([{ position: 0, value: 30 }, { position: 1, value: 40 }], box, 30, 40);
    expect(pair.points.map((point) => [point.x, point.y])).toEqual([
      [16, 86],
      [272, 12],
    ]);
    expect(pair.area).toBe("M16 86 L272 12 L272 86 L16 86 Z");
  });

  it("spreads day labels evenly with the first and last day", () => {
    expect(spreadIndexes(31, 6)).toEqual([0, 6, 12, 18, 24, 30]);
    expect(spreadIndexes(2, 2)).toEqual([0, 1]);
    expect(spreadIndexes(0, 6)).toEqual([]);
  });
});

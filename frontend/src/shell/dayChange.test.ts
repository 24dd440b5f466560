import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { msUntilNextDayChange } from "./dayChange";

const HOUR = 3_600_000;

describe("msUntilNextDayChange", () => {
  const zone = process.env.TZ;
  beforeAll(() => {
    process.env.TZ = "Europe/Rome";
  });
  afterAll(() => {
    process.env.TZ = zone;
  });

  it.each<[string, number[], number]>([
    ["an ordinary evening", [2026, 4, 10, 23, 59, 59], 2_000],
    ["just after the mark", [2026, 4, 10, 0, 0, 2], 24 * HOUR - 1_000],
    ["the 25-hour day when clocks go back", [2026, 9, 25, 0, 0, 2], 25 * HOUR - 1_000],
    ["the 23-hour day when clocks go forward", [2026, 2, 29, 0, 0, 2], 23 * HOUR - 1_000],
  ])("%s", (_case, [year, month, day, hour, minute, second], expected) => {
    expect(msUntilNextDayChange(new Date(year, month, day, hour, minute, second))).toBe(expected);
  });
});

// Calendar dates stay calendar dates when the clocks change (Europe/Rome: 29 March and 25 October 2026).
process.env.TZ = "Europe/Rome";

import { describe, expect, it } from "vitest";
import { periodDates } from "../dashboard/periodDays";
import { periodRange } from "../repository/period";
import { blockSpan, currentWeekStart, weekDates } from "./week";
import { autoStopEnd } from "./timer";

describe("across daylight-saving changes", () => {
  it("keeps every day of the months and weeks that hold a change", () => {
    expect(new Date(2026, 2, 29, 12).getTimezoneOffset()).toBe(-120);
    expect(periodDates(2026, 3)).toHaveLength(31);
    expect(periodDates(2026, 10).at(-1)).toBe("2026-10-31");
    expect(periodRange(2026, 2)).toEqual({ from: "2026-02-01", to: "2026-02-28" });
    expect(periodDates(2026, 0)).toHaveLength(365);
    expect(weekDates(currentWeekStart(new Date(2026, 2, 29, 23, 30)))).toEqual([
      "2026-03-23", "2026-03-24", "2026-03-25", "2026-03-26", "2026-03-27", "2026-03-28", "2026-03-29",
    ]);
    expect(weekDates(currentWeekStart(new Date(2026, 2, 30, 0, 30)))[0]).toBe("2026-03-30");
  });

  it("draws a block on the night of a change by its clock times", () => {
    const block = { date: "2026-03-29", startedAt: new Date(2026, 2, 29, 1, 0).toISOString(), endedAt: new Date(2026, 2, 29, 4, 0).toISOString() };
    const span = blockSpan(block);
    expect(span.left * 1440).toBeCloseTo(60, 6);
    expect(span.width * 1440).toBeCloseTo(180, 6);
  });

  it("stops a timer 23 real hours after its start, also across the change", () => {
    const start = new Date(2026, 9, 24, 22, 0);
    const end = autoStopEnd(start, new Date(2026, 9, 26, 0, 0))!;
    expect(end.getTime() - start.getTime()).toBe(23 * 3_600_000);
    expect([end.getDate(), end.getHours()]).toEqual([25, 20]);
  });
});

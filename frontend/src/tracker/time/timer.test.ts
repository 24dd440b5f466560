import { describe, expect, it } from "vitest";
import { autoStopEnd, clockText, durationText, elapsedText, readStoredTimer } from "./timer";
import { activityShares, blockSpan, weekDates, currentWeekStart } from "./week";
import type { TimeActivity, TimeBlock } from "../repository/timeDurnix";

const at = (day: number, hours: number, minutes = 0) => new Date(2026, 2, day, hours, minutes);

describe("stored timer", () => {
  const now = at(10, 12);
  it.each([
    ["nothing stored", null, { kind: "none" }],
    ["unreadable JSON", "{", { kind: "none" }],
    ["a start that is not text", JSON.stringify({ activityId: "a", startedAt: 5 }), { kind: "none" }],
    ["a start that does not parse", JSON.stringify({ activityId: "a", startedAt: "ieri" }), { kind: "unreadable", activityId: "a", startedAt: "ieri" }],
  ])("reads %s", (_case, raw, expected) => {
    expect(readStoredTimer(raw, now)).toEqual(expected);
  });

  it("restores a running timer with its full start", () => {
    const start = at(10, 9);
    expect(readStoredTimer(JSON.stringify({ activityId: "a", startedAt: start.toISOString() }), now)).toEqual({
      kind: "running",
      timer: { activityId: "a", startedAt: start },
    });
  });

  it("restarts from now a timer whose start lies in the future, keeping what was stored for the report", () => {
    const start = at(10, 15);
    expect(readStoredTimer(JSON.stringify({ activityId: "a", startedAt: start.toISOString() }), now)).toEqual({
      kind: "future",
      timer: { activityId: "a", startedAt: now },
      storedStart: start,
    });
  });

  it("stops by itself 23 hours after the start: yesterday 22:00 found at 21:30 ends at 21:00", () => {
    expect(autoStopEnd(at(9, 22), at(10, 21, 30))).toEqual(at(10, 21));
    expect(autoStopEnd(at(9, 22), at(10, 20, 59))).toBeNull();
  });

  it.each([
    [0, "0m"],
    [45, "45m"],
    [59.6, "1h"],
    [90, "1h 30m"],
    [120, "2h"],
    [-5, "0m"],
    [Number.NaN, "0m"],
  ])("shows %s minutes as %s", (minutes, text) => {
    expect(durationText(minutes)).toBe(text);
  });

  it("shows the elapsed time never negative, and clock times as HH:MM", () => {
    expect(elapsedText(at(10, 9), at(10, 10, 30))).toBe("1:30:00");
    expect(elapsedText(at(10, 12), at(10, 11))).toBe("0:00:00");
    expect(clockText(at(10, 9, 5))).toBe("09:05");
  });
});

describe("week", () => {
  const block = (id: string, activityId: string, start: Date, end: Date): TimeBlock => ({
    id,
    activityId,
    date: `2026-03-${String(start.getDate()).padStart(2, "0")}`,
    startedAt: start.toISOString(),
    endedAt: end.toISOString(),
    note: "",
  });

  it("runs Monday to Sunday", () => {
    expect(weekDates(currentWeekStart(at(11, 10)))).toEqual(["2026-03-09", "2026-03-10", "2026-03-11", "2026-03-12", "2026-03-13", "2026-03-14", "2026-03-15"]);
    expect(weekDates(currentWeekStart(new Date(2026, 2, 29, 12)))[0]).toBe("2026-03-23");
  });

  it.each([
    ["a block inside the day", at(10, 9), at(10, 10, 30), 9 / 24, 1.5 / 24],
    ["a block from 23:00 to 01:00 ends with its start's day", at(9, 23), at(10, 1), 23 / 24, 1 / 24],
    ["an end before the start is drawn empty", at(9, 10), at(9, 9), 10 / 24, 0],
  ])("places %s on its start's row", (_case, start, end, left, width) => {
    const span = blockSpan(block("b", "a", start, end));
    expect(span.left).toBeCloseTo(left, 10);
    expect(span.width).toBeCloseTo(width, 10);
  });

  it("shares the week by listed activity, largest first, bars at least 5%", () => {
    const activities: TimeActivity[] = [
      { id: "a", name: "Lavoro", color: "#8ad8a8", position: 0, archived: false },
      { id: "b", name: "Studio", color: "#7be1ff", position: 1, archived: true },
    ];
    const shares = activityShares(
      [
        block("1", "b", at(10, 9), at(10, 9, 2)),
        block("2", "a", at(10, 10), at(10, 17)),
        block("3", "gone", at(10, 18), at(10, 19)),
        block("4", "a", at(11, 10), at(11, 10, 58)),
      ],
      activities,
    );
    expect(shares.map((share) => [share.activity.id, share.minutes])).toEqual([
      ["a", 478],
      ["b", 2],
    ]);
    expect(shares[0].width).toBeCloseTo((478 / 540) * 100, 10);
    expect(shares[1].width).toBe(5);
    expect(activityShares([], activities)).toEqual([]);
  });
});

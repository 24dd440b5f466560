import { describe, expect, it } from "vitest";
import { normalizeHexColor } from "../colors";
import { dateText } from "../../shell/dates";
import { assignTimelineLanes, barGeometry, timelineInterval, timelineRange } from "./timelineLayout";

const entry = (id: string, startDate: string | null, dueDate: string | null, createdAt = "2026-01-01T00:00:00.000Z") => ({
  id,
  startDate,
  dueDate,
  createdAt,
});

describe("timeline", () => {
  it.each<[string | null, string | null, string | null]>([
    ["2026-03-02", "2026-03-05", "2026-03-02..2026-03-05"],
    [null, "2026-03-05", "2026-03-05..2026-03-05"],
    ["2026-03-02", null, "2026-03-02..2026-03-02"],
    ["2026-03-09", "2026-03-05", "2026-03-05..2026-03-09"],
    [null, null, null],
    ["2026-02-30", null, null],
  ])("interval of %s – %s", (start, due, expected) => {
    const interval = timelineInterval({ startDate: start, dueDate: due });
    expect(interval && `${dateText(interval.start)}..${dateText(interval.end)}`).toBe(expected);
  });

  it("puts two tasks of one day on two lanes and lets the next day share a lane", () => {
    const { placed, laneCount } = assignTimelineLanes([
      entry("a", "2026-03-02", "2026-03-02"),
      entry("b", null, "2026-03-02", "2026-01-02T00:00:00.000Z"),
      entry("c", "2026-03-03", "2026-03-04"),
      entry("undated", null, null),
    ]);
    expect(placed.map((item) => [item.task.id, item.lane])).toEqual([
      ["a", 0],
      ["b", 1],
      ["c", 0],
    ]);
    expect(laneCount).toBe(2);
  });

  it("places longer tasks first among those starting the same day", () => {
    const { placed } = assignTimelineLanes([entry("short", "2026-03-02", "2026-03-02"), entry("long", "2026-03-02", "2026-03-08")]);
    expect(placed.map((item) => item.task.id)).toEqual(["long", "short"]);
  });

  it("always contains today, two days either side", () => {
    const today = new Date(2026, 5, 15);
    const past = timelineInterval({ startDate: "2026-01-10", dueDate: "2026-01-12" })!;
    const range = timelineRange([past], today);
    expect([dateText(range.first), dateText(range.last)]).toEqual(["2026-01-08", "2026-06-17"]);
    expect(barGeometry(past, 1, range)).toEqual({ left: 2 * 76 + 8, top: 98 + 22, width: 3 * 76 - 16 });
  });

  it("counts days across a daylight-saving change", () => {
    const range = timelineRange([], new Date(2026, 2, 29));
    const interval = timelineInterval({ startDate: "2026-03-28", dueDate: "2026-03-30" })!;
    expect(barGeometry(interval, 0, range).left).toBe(1 * 76 + 8);
    expect(range.days).toBe(5);
  });

  it.each([
    ["#12ab9F", "#12ab9F"],
    ["#abc", "#aabbcc"],
    ["red", "#5e6bff"],
    ["#abcd", "#5e6bff"],
    ["", "#5e6bff"],
  ])("normalises the colour %s", (input, expected) => {
    expect(normalizeHexColor(input)).toBe(expected);
  });
});

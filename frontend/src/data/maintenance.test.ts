import { describe, expect, it } from "vitest";
import { enoughFreeSpace, vacuumIntervalElapsed } from "./maintenance";

const MiB = 1024 * 1024;
const pages = (bytes: number) => Math.round(bytes / 4096);

describe("vacuum conditions", () => {
  it.each([
    { name: "9 MiB free of 100 MiB", free: 9 * MiB, total: 100 * MiB, expected: false },
    { name: "12 MiB free of 100 MiB", free: 12 * MiB, total: 100 * MiB, expected: true },
    { name: "12 MiB free of 200 MiB", free: 12 * MiB, total: 200 * MiB, expected: false },
    { name: "exactly 10 MiB and a tenth", free: 10 * MiB, total: 100 * MiB, expected: true },
    { name: "an empty file", free: 0, total: 0, expected: false },
  ])("free space: $name", ({ free, total, expected }) => {
    expect(enoughFreeSpace(pages(total), pages(free), 4096)).toBe(expected);
  });

  const now = new Date("2026-06-01T00:00:00.000Z");
  const hoursAgo = (hours: number) => new Date(now.getTime() - hours * 3_600_000).toISOString();
  it.each([
    { name: "never vacuumed", last: "", expected: true },
    { name: "an unreadable time", last: "yesterday", expected: true },
    { name: "719 hours ago", last: hoursAgo(719), expected: false },
    { name: "720 hours ago", last: hoursAgo(720), expected: true },
    { name: "a time in the future", last: hoursAgo(-48), expected: true },
  ])("interval: $name", ({ last, expected }) => {
    expect(vacuumIntervalElapsed(last, now)).toBe(expected);
  });
});

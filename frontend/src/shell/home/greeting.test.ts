import { describe, expect, it } from "vitest";
import { formatHomeDate, greetingKeyForHour } from "./greeting";

describe("home greeting", () => {
  it.each([
    [0, "home.greeting.night"],
    [4, "home.greeting.night"],
    [5, "home.greeting.morning"],
    [11, "home.greeting.morning"],
    [12, "home.greeting.afternoon"],
    [18, "home.greeting.evening"],
    [22, "home.greeting.evening"],
    [23, "home.greeting.night"],
  ])("at %i h greets with %s", (hour, key) => {
    expect(greetingKeyForHour(hour)).toBe(key);
  });

  it.each([
    ["it-IT", { weekday: "Martedì", date: "29 settembre 2026" }],
    ["en-US", { weekday: "Tuesday", date: "September 29, 2026" }],
  ])("writes the date in %s", (locale, expected) => {
    expect(formatHomeDate(new Date(2026, 8, 29, 10), locale)).toEqual(expected);
  });
});

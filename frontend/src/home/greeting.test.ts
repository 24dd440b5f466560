import { describe, expect, it } from "vitest";
import { formatHomeDate, greetingKeyForHour, skyPhaseForHour } from "./greeting";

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
    [4, "night"],
    [5, "dawn"],
    [7, "dawn"],
    [8, "day"],
    [16, "day"],
    [17, "dusk"],
    [19, "dusk"],
    [20, "night"],
  ])("at %i h the sky is %s", (hour, phase) => {
    expect(skyPhaseForHour(hour)).toBe(phase);
  });

  it.each([
    ["it-IT", { weekday: "Martedì", date: "29 settembre 2026" }],
    ["en-US", { weekday: "Tuesday", date: "September 29, 2026" }],
  ])("writes the date in %s", (locale, expected) => {
    expect(formatHomeDate(new Date(2026, 8, 29, 10), locale)).toEqual(expected);
  });
});

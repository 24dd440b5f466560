import { describe, expect, it } from "vitest";
import { emptyTrackerEntry } from "../../../tracker/days/buildTrackerDays";
import { formFromEntry, type DayForm } from "../../../tracker/days/dayForm";
import { adoptsStoredDay } from "./formSync";

const DATE = "2026-03-10";
const stored = (patch: Partial<ReturnType<typeof emptyTrackerEntry>>) => formFromEntry({ ...emptyTrackerEntry(DATE), ...patch }, "it");
const typed = (patch: Partial<DayForm>) => ({ ...stored({}), ...patch });

describe("home form and the stored day", () => {
  it.each([
    ["the save's echo while more typing waits", typed({ weightKg: "72,45" }), stored({ weightKg: 72.4 }), true, false],
    ["the echo of what was typed, written otherwise", typed({ weightKg: "72,40" }), stored({ weightKg: 72.4 }), false, false],
    ["the same notes before the cut", typed({ notes: "ok " }), stored({ notes: "ok" }), false, false],
    ["a half-typed number", typed({ weightKg: "72,4k" }), stored({ weightKg: 70 }), false, false],
    ["a change made elsewhere, nothing pending", typed({ weightKg: "72,4" }), stored({ weightKg: 72.4, readBook: true }), false, true],
    ["another device's weight, nothing pending", typed({ weightKg: "72,4" }), stored({ weightKg: 71 }), false, true],
    ["a change made elsewhere while a save waits", typed({ weightKg: "72,4" }), stored({ weightKg: 71 }), true, false],
  ])("%s", (_, form, storedForm, pending, adopts) => {
    expect(adoptsStoredDay(DATE, form, storedForm, pending, "it")).toBe(adopts);
  });

  it("sees custom habits alike whatever their order", () => {
    const form = typed({ customHabits: { "custom-b": true, "custom-a": false } });
    expect(adoptsStoredDay(DATE, form, stored({ customHabits: { "custom-a": false, "custom-b": true } }), false, "it")).toBe(false);
  });
});

import { describe, expect, it } from "vitest";
import { emptyTrackerEntry } from "./buildTrackerDays";
import { entryFromForm, formFromEntry, unreadableFields } from "./dayForm";

describe("day form", () => {
  const stored = { ...emptyTrackerEntry("2026-03-01"), weightKg: 72.4, kcalTotal: 1800, notes: "ciao" };

  it("shows stored numbers with the interface's decimal separator and reads them back with either", () => {
    const form = formFromEntry(stored, ",");
    expect(form.weightKg).toBe("72,4");
    expect(entryFromForm("2026-03-01", { ...form, proteinG: "120.5" })).toMatchObject({ weightKg: 72.4, kcalTotal: 1800, proteinG: 120.5 });
  });

  it("keeps no workout type nor minutes once the workout flag is off", () => {
    const form = { ...formFromEntry(stored), didWorkout: true, workoutType: "Corsa", workoutMinutes: "40" };
    expect(entryFromForm("2026-03-01", form)).toMatchObject({ didWorkout: true, workoutType: "Corsa", workoutMinutes: 40 });
    expect(entryFromForm("2026-03-01", { ...form, didWorkout: false })).toMatchObject({ didWorkout: false, workoutType: null, workoutMinutes: null });
  });

  it("names the fields that cannot be read, and cuts the notes to 300 characters", () => {
    const form = { ...formFromEntry(stored), weightKg: "72,4kg", fatsG: "abc", carbsG: "", notes: "n".repeat(400) };
    expect(unreadableFields(form)).toEqual(["weightKg", "fatsG"]);
    expect(entryFromForm("2026-03-01", form).notes).toHaveLength(300);
  });
});

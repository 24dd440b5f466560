import { describe, expect, it } from "vitest";
import { emptyTrackerEntry } from "./buildTrackerDays";
import { entryFromForm, formFromEntry, unreadableFields } from "./dayForm";

describe("day form", () => {
  const stored = { ...emptyTrackerEntry("2026-03-01"), weightKg: 72.4, kcalTotal: 1800, notes: "ciao" };

  it("shows stored numbers in the interface language and reads them back with its marks", () => {
    const form = formFromEntry(stored, "it");
    expect(form.weightKg).toBe("72,4");
    expect(formFromEntry(stored, "en").weightKg).toBe("72.4");
    expect(entryFromForm("2026-03-01", { ...form, proteinG: "120.5", kcalTotal: "2.100" }, "it")).toMatchObject({ weightKg: 72.4, kcalTotal: 2100, proteinG: 120.5 });
    expect(entryFromForm("2026-03-01", { ...form, weightKg: "72.4", kcalTotal: "2,100" }, "en")).toMatchObject({ weightKg: 72.4, kcalTotal: 2100 });
  });

  it("keeps no workout type nor minutes once the workout flag is off", () => {
    const form = { ...formFromEntry(stored, "it"), didWorkout: true, workoutType: "Corsa", workoutMinutes: "40" };
    expect(entryFromForm("2026-03-01", form, "it")).toMatchObject({ didWorkout: true, workoutType: "Corsa", workoutMinutes: 40 });
    expect(entryFromForm("2026-03-01", { ...form, didWorkout: false }, "it")).toMatchObject({ didWorkout: false, workoutType: null, workoutMinutes: null });
  });

  it("names the fields that cannot be read, and cuts the notes to 300 characters", () => {
    const form = { ...formFromEntry(stored, "it"), weightKg: "72,4kg", fatsG: "abc", carbsG: "", notes: "n".repeat(400) };
    expect(unreadableFields(form, "it")).toEqual(["weightKg", "fatsG"]);
    expect(entryFromForm("2026-03-01", form, "it").notes).toHaveLength(300);
  });
});

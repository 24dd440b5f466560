// The introduction's habit picker on a real database through the real host.
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { installMemoryStorage, removeLocalStorage } from "../memory-storage";
import { startHarness, type Harness } from "../harness";
import { createTranslator } from "../../src/shell/i18n/translator";
import type { Habit } from "../../src/tracker/model/types";

type Repository = typeof import("../../src/tracker/repository");
type Picker = typeof import("../../src/guidance/intro/habitPicker");

let host: Harness;
let repo: Repository;
let picker: Picker;
const t = createTranslator("it");

beforeAll(async () => {
  host = await startHarness();
  vi.resetModules();
  installMemoryStorage();
  const data = await import("../../src/data");
  data.createDatabaseProfile("Habits");
  repo = await import("../../src/tracker/repository");
  picker = await import("../../src/guidance/intro/habitPicker");
});
afterAll(async () => {
  removeLocalStorage();
  await host.stop();
});

const habit = (key: string, label: string, position: number, hidden = false): Habit => ({
  key,
  label,
  color: "#123456",
  hidden,
  position,
  iconKey: "star",
});

describe("habit picker", () => {
  it("offers the habits in position order, then each suggestion whose label no habit has (ignoring case and outer spaces)", () => {
    const options = picker.habitPickerOptions(
      [habit("b", "  stretching ", 2), habit("a", "Diario Personale", 1, true), habit("readBook", "Lettura", 0)],
      t,
    );
    expect(options.map((option) => option.label)).toEqual([
      t("tracker.habit.reading"),
      "Diario Personale",
      "  stretching ",
      "Bere 2 litri d'acqua",
      "Tempo all'aperto",
      "Imparare qualcosa di nuovo",
      "Dormire 8 ore",
      "Riordinare casa",
      "Attività creativa",
    ]);
    expect([...picker.initialHabitSelection([habit("a", "A", 0, true), habit("b", "B", 1)])]).toEqual(["b"]);
  });

  it("stores the chosen habits first in display order, suggestions under new custom keys, then the rest hidden in their old order", async () => {
    const stored = await repo.loadHabitPreferences();
    const habits = stored.map((preference) => ({ ...preference, iconKey: "star" }));
    const options = picker.habitPickerOptions(habits, t);
    const keys = habits.map((one) => one.key);
    // Keep the third and the first habit, add the water and sleep suggestions.
    const selected = new Set([keys[2], keys[0], "suggestion:water", "suggestion:sleep"]);
    const list = picker.habitPickerSaveList(options, selected);
    expect(list.map((item) => [item.habitKey, item.hidden, item.position])).toEqual([
      [keys[0], false, 0],
      [keys[2], false, 1],
      [expect.stringMatching(/^custom-[0-9a-f]{8}$/), false, 2],
      [expect.stringMatching(/^custom-[0-9a-f]{8}$/), false, 3],
      ...keys.filter((key) => key !== keys[0] && key !== keys[2]).map((key, index) => [key, true, 4 + index]),
    ]);
    for (const item of list) await repo.saveHabitPreference(item);

    // Built-in habits keep their fixed places (the tracker's seeding); the choice shows in what is hidden.
    const after = await repo.loadHabitPreferences();
    const custom = after.filter((one) => !keys.includes(one.key));
    expect(custom.map((one) => [one.key, one.label, one.color, one.hidden, one.position])).toEqual([
      [list[2].habitKey, "Bere 2 litri d'acqua", "#38BDF8", false, 2],
      [list[3].habitKey, "Dormire 8 ore", "#818CF8", false, 3],
    ]);
    expect(after.filter((one) => !one.hidden).map((one) => one.key).sort()).toEqual([keys[0], keys[2], list[2].habitKey, list[3].habitKey].sort());
    expect(after.find((one) => one.key === keys[0])?.label).toBe(stored[0].label);
    expect(list.slice(2, 4).map((item) => item.iconKey)).toEqual(["droplet", "bed"]);
  });
});

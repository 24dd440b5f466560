import { beforeAll, describe, expect, it } from "vitest";
import { loadTexts } from "../../shell/i18n/dictionaries";
import { createTranslator } from "../../shell/i18n/translator";
import type { Habit } from "../model/types";
import { addHabit, habitsForm, habitsToSave, removeHabit, type HabitsForm } from "./habitDrafts";

const habit = (key: string, label: string, position: number): Habit => ({ key, label, color: "#336699", hidden: false, position, iconKey: "star" });

describe("the habits editor's save", () => {
  beforeAll(() => loadTexts("en"));
  const t = createTranslator("en");
  const stored = [habit("custom-b", "Stretching", 1), habit("readBook", "Lettura", 0), habit("custom-c", "Meditare", 2)];
  const edit = (...steps: ((form: HabitsForm) => HabitsForm)[]) => steps.reduce((form, step) => ({ ...form, ...step(form) }), habitsForm(t, stored));

  it.each([
    { name: "an untouched list keeps labels and order", form: edit(), removed: [], keys: ["readBook", "custom-b", "custom-c"] },
    { name: "a removed habit goes, a core habit stays", form: edit((form) => removeHabit(form, "custom-b"), (form) => removeHabit(form, "readBook")), removed: ["custom-b"], keys: ["readBook", "custom-c"] },
  ])("$name", ({ form, removed, keys }) => {
    const saved = habitsToSave(t, stored, form);
    expect(saved.removed).toEqual(removed);
    expect(saved.habits.map((one) => [one.habitKey, one.position])).toEqual(keys.map((key, position) => [key, position]));
    // A default name, shown translated, is written back as stored.
    expect(habitsForm(t, stored)["name:readBook"]).not.toBe("Lettura");
    expect(saved.habits.find((one) => one.habitKey === "readBook")?.label).toBe("Lettura");
  });

  it("puts a new habit first and keeps a habit added elsewhere meanwhile", () => {
    const added = addHabit(t, habitsForm(t, stored));
    const form = { ...habitsForm(t, stored), ...added.patch, ...removeHabit(habitsForm(t, stored), "custom-c") };
    const now = [...stored, habit("custom-d", "Camminare", 3)];
    const saved = habitsToSave(t, now, form);
    expect([saved.removed, saved.habits.map((one) => one.habitKey)]).toEqual([["custom-c"], [added.key, "readBook", "custom-b", "custom-d"]]);
    // Removing a habit added in the editor drops it without deleting anything stored.
    expect(removeHabit(form, added.key)).toEqual({ added: [] });
  });
});

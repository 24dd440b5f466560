// The habits editor's form over the stored habits, and what saving it stores. Each habit's name
// is one field and its look (colour, icon, hidden) another; the habits added and removed in the
// editor are two more, so a habit added elsewhere meanwhile shows and is kept.
import type { Translate } from "../../shell/i18n/translator";
import { DEFAULT_HABIT_COLOR, NON_DELETABLE_HABIT_KEYS, habitLabel, newCustomHabitKey } from "../model/habits";
import type { Habit } from "../model/types";

export interface HabitLook {
  color: string;
  hidden: boolean;
  iconKey: string;
}

export type HabitsForm = Record<string, string | HabitLook | string[]>;

export const nameField = (key: string) => `name:${key}`;
export const lookField = (key: string) => `look:${key}`;
const ADDED = "added";
const REMOVED = "removed";

const listIn = (form: HabitsForm, field: string): string[] => {
  const value = form[field];
  return Array.isArray(value) ? value : [];
};

export const nameIn = (form: HabitsForm, key: string): string => {
  const value = form[nameField(key)];
  return typeof value === "string" ? value : "";
};

export function lookIn(form: HabitsForm, key: string): HabitLook {
  const value = form[lookField(key)];
  return typeof value === "object" && !Array.isArray(value) ? value : { color: DEFAULT_HABIT_COLOR, hidden: false, iconKey: "star" };
}

const byPosition = (habits: readonly Habit[]) => [...habits].sort((a, b) => a.position - b.position);

/** The form as the stored habits describe it. */
export function habitsForm(t: Translate, habits: readonly Habit[]): HabitsForm {
  const form: HabitsForm = { [ADDED]: [], [REMOVED]: [] };
  for (const habit of habits) {
    form[nameField(habit.key)] = habitLabel(t, habit);
    form[lookField(habit.key)] = { color: habit.color, hidden: habit.hidden, iconKey: habit.iconKey };
  }
  return form;
}

/** The keys the editor lists: the added habits first, then the stored ones not removed. */
export function listedKeys(form: HabitsForm, habits: readonly Habit[]): string[] {
  const removed = new Set(listIn(form, REMOVED));
  const added = listIn(form, ADDED);
  return [...added, ...byPosition(habits).map((habit) => habit.key).filter((key) => !removed.has(key) && !added.includes(key))];
}

/** The change that adds a new habit at the top of the list; its key is returned for the focus. */
export function addHabit(t: Translate, form: HabitsForm): { key: string; patch: HabitsForm } {
  const key = newCustomHabitKey();
  return {
    key,
    patch: {
      [ADDED]: [key, ...listIn(form, ADDED)],
      [nameField(key)]: t("desktop.habit.new"),
      [lookField(key)]: { color: DEFAULT_HABIT_COLOR, hidden: false, iconKey: "star" },
    },
  };
}

/** The change that removes a habit from the list (a core habit stays). */
export function removeHabit(form: HabitsForm, key: string): HabitsForm {
  if (isCoreHabit(key)) return {};
  const added = listIn(form, ADDED);
  return added.includes(key) ? { [ADDED]: added.filter((other) => other !== key) } : { [REMOVED]: [...listIn(form, REMOVED), key] };
}

export const isCoreHabit = (key: string) => NON_DELETABLE_HABIT_KEYS.includes(key);

/** What saving stores: the removed keys (never a core habit) and every listed habit at its place in the list. */
export function habitsToSave(t: Translate, habits: readonly Habit[], form: HabitsForm) {
  const stored = new Map(habits.map((habit) => [habit.key, habit]));
  return {
    removed: listIn(form, REMOVED).filter((key) => stored.has(key) && !isCoreHabit(key)),
    habits: listedKeys(form, habits).map((key, position) => {
      const before = stored.get(key);
      const name = nameIn(form, key);
      const look = lookIn(form, key);
      return {
        habitKey: key,
        // A name left as shown keeps the stored label (a default name stays in the language it follows).
        label: before && name === habitLabel(t, before) ? before.label : name.trim() || t("desktop.habit"),
        color: look.color.trim() || DEFAULT_HABIT_COLOR,
        hidden: look.hidden,
        position,
        iconKey: look.iconKey,
      };
    }),
  };
}

// Built-in and custom habits: their columns, default names and the custom values' JSON.
import { DEFAULT_HABITS, DELETABLE_DEFAULT_HABIT_KEYS } from "../../data/schema/seeds/tracker-seeds";
import type { Translate } from "../../shell/i18n/translator";
import type { BuiltInHabitKey, HabitPreference, TrackerEntry } from "./types";

export { DEFAULT_HABITS, DELETABLE_DEFAULT_HABIT_KEYS };

export const HABIT_COLUMNS: Readonly<Record<BuiltInHabitKey, string>> = {
  didWorkout: "did_workout",
  stepsOver8000: "steps_over_8000",
  readBook: "read_book",
  skincare: "skincare",
  meditation: "meditation",
  creatine: "creatine",
  supplements: "supplements",
  avoidedReels: "avoided_reels",
};

export const NON_DELETABLE_HABIT_KEYS: readonly string[] = ["didWorkout", "readBook", "stepsOver8000"];
export const DEFAULT_HABIT_COLOR = "#5f72ff";
export const CUSTOM_HABIT_FALLBACK_LABEL = "Abitudine";

export function isBuiltInHabitKey(key: string): key is BuiltInHabitKey {
  return Object.prototype.hasOwnProperty.call(HABIT_COLUMNS, key);
}

/** A new custom habit's key: "custom-" and eight characters of a random UUID. */
export function newCustomHabitKey(): string {
  return `custom-${crypto.randomUUID().slice(0, 8)}`;
}

export function defaultHabitLabel(key: string): string | undefined {
  return DEFAULT_HABITS.find((habit) => habit.key === key)?.label;
}

/** Built-in habits still carrying one of their default names show the dictionary text. */
const HABIT_DEFAULT_NAMES: Readonly<Record<string, { names: readonly string[]; textKey: string }>> = {
  didWorkout: { names: ["Allenamento"], textKey: "tracker.workout" },
  stepsOver8000: { names: ["Obiettivo passi", "8000+ passi"], textKey: "tracker.habit.steps" },
  readBook: { names: ["Lettura"], textKey: "tracker.habit.reading" },
  skincare: { names: ["Skincare"], textKey: "tracker.habit.skincare" },
  meditation: { names: ["Meditazione"], textKey: "tracker.habit.meditation" },
  creatine: { names: ["Creatina"], textKey: "tracker.habit.creatine" },
  supplements: { names: ["Integratori"], textKey: "tracker.habit.supplements" },
  avoidedReels: { names: ["Social detox", "Social Detox"], textKey: "tracker.habit.socialDetox" },
};

export function habitLabel(t: Translate, habit: Pick<HabitPreference, "key" | "label">): string {
  const defaults = HABIT_DEFAULT_NAMES[habit.key];
  return defaults?.names.includes(habit.label) ? t(defaults.textKey) : habit.label;
}

function customEntries(value: unknown): Array<[string, boolean]> {
  if (value === null || typeof value !== "object" || Array.isArray(value)) return [];
  return Object.entries(value as Record<string, unknown>).filter(
    (entry): entry is [string, boolean] =>
      entry[0].trim() !== "" && !isBuiltInHabitKey(entry[0]) && typeof entry[1] === "boolean",
  );
}

/** The custom habits' values of a row; anything unreadable gives none. */
export function parseCustomHabits(text: unknown): Record<string, boolean> {
  if (typeof text !== "string") return Object.fromEntries(customEntries(text));
  try {
    return Object.fromEntries(customEntries(JSON.parse(text)));
  } catch {
    return {};
  }
}

/** The custom habits' values as stored: the same filter, entries sorted by key. */
export function serializeCustomHabits(values: Record<string, boolean>): string {
  const entries = customEntries(values).sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
  return JSON.stringify(Object.fromEntries(entries));
}

/** Whether a day has the habit ticked (a built-in flag or a custom value). */
export function habitTicked(entry: Pick<TrackerEntry, BuiltInHabitKey | "customHabits">, key: string): boolean {
  return isBuiltInHabitKey(key) ? entry[key] : entry.customHabits[key] === true;
}

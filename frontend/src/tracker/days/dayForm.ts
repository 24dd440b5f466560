// The day dialog's form: the stored day as texts and flags, and back.
import { decimalOrNull, isUnreadableDecimal } from "../../shell/decimal";
import { NOTES_MAX_LENGTH } from "../repository/entries";
import { trimmedTo } from "../repository/rows";
import { BUILT_IN_HABIT_KEYS, type BuiltInHabitKey, type TrackerEntry } from "../model/types";

export const NUMBER_FIELDS = ["weightKg", "workoutMinutes", "kcalTotal", "proteinG", "carbsG", "sugarsG", "fatsG"] as const;
export type NumberField = (typeof NUMBER_FIELDS)[number];

export type DayForm = Record<BuiltInHabitKey, boolean> &
  Record<NumberField, string> & {
    workoutType: string;
    customHabits: Record<string, boolean>;
    notes: string;
  };

/** A stored number as the field shows it, with the interface's decimal separator. */
export function numberText(value: number | null, decimalSeparator = "."): string {
  if (value === null || !Number.isFinite(value)) return "";
  return String(value).replace(".", decimalSeparator);
}

export function formFromEntry(entry: TrackerEntry, decimalSeparator = "."): DayForm {
  const flags = Object.fromEntries(BUILT_IN_HABIT_KEYS.map((key) => [key, entry[key]])) as Record<BuiltInHabitKey, boolean>;
  const numbers = Object.fromEntries(NUMBER_FIELDS.map((field) => [field, numberText(entry[field], decimalSeparator)])) as Record<
    NumberField,
    string
  >;
  return { ...flags, ...numbers, workoutType: entry.workoutType ?? "", customHabits: { ...entry.customHabits }, notes: entry.notes };
}

/** The number fields whose text cannot be read as a number. */
export function unreadableFields(form: DayForm): NumberField[] {
  return NUMBER_FIELDS.filter((field) => isUnreadableDecimal(form[field]));
}

/** The day to store: numbers read from the texts; workout type and minutes only with the workout flag on. */
export function entryFromForm(date: string, form: DayForm): Omit<TrackerEntry, "updatedAt"> {
  const flags = Object.fromEntries(BUILT_IN_HABIT_KEYS.map((key) => [key, form[key]])) as Record<BuiltInHabitKey, boolean>;
  return {
    date,
    ...flags,
    weightKg: decimalOrNull(form.weightKg),
    workoutType: form.didWorkout ? form.workoutType.trim() || null : null,
    workoutMinutes: form.didWorkout ? decimalOrNull(form.workoutMinutes) : null,
    customHabits: { ...form.customHabits },
    kcalTotal: decimalOrNull(form.kcalTotal),
    proteinG: decimalOrNull(form.proteinG),
    carbsG: decimalOrNull(form.carbsG),
    sugarsG: decimalOrNull(form.sugarsG),
    fatsG: decimalOrNull(form.fatsG),
    notes: trimmedTo(form.notes, NOTES_MAX_LENGTH),
  };
}

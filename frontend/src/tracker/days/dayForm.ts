// The day dialog's form: the stored day as texts and flags, and back.
import type { AppLanguage } from "../../shell/i18n/language";
import { numberTextsAlike } from "../../shell/formDraft";
import { isUnreadableNumber, numberText, typedNumber } from "../../shell/numberReader";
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

/** The stored day as the form shows it, numbers in the interface language's form. */
export function formFromEntry(entry: TrackerEntry, language: AppLanguage): DayForm {
  const flags = Object.fromEntries(BUILT_IN_HABIT_KEYS.map((key) => [key, entry[key]])) as Record<BuiltInHabitKey, boolean>;
  const numbers = Object.fromEntries(NUMBER_FIELDS.map((field) => [field, numberText(entry[field], language)])) as Record<
    NumberField,
    string
  >;
  return { ...flags, ...numbers, workoutType: entry.workoutType ?? "", customHabits: { ...entry.customHabits }, notes: entry.notes };
}

/** The number fields whose text cannot be read as a number. */
export function unreadableFields(form: DayForm, language: AppLanguage): NumberField[] {
  return NUMBER_FIELDS.filter((field) => isUnreadableNumber(form[field], language));
}

/** The day to store: numbers read from the texts; workout type and minutes only with the workout flag on. */
export function entryFromForm(date: string, form: DayForm, language: AppLanguage): Omit<TrackerEntry, "updatedAt"> {
  const read = (text: string) => typedNumber(text, language);
  const flags = Object.fromEntries(BUILT_IN_HABIT_KEYS.map((key) => [key, form[key]])) as Record<BuiltInHabitKey, boolean>;
  return {
    date,
    ...flags,
    weightKg: read(form.weightKg),
    workoutType: form.didWorkout ? form.workoutType.trim() || null : null,
    workoutMinutes: form.didWorkout ? read(form.workoutMinutes) : null,
    customHabits: { ...form.customHabits },
    kcalTotal: read(form.kcalTotal),
    proteinG: read(form.proteinG),
    carbsG: read(form.carbsG),
    sugarsG: read(form.sugarsG),
    fatsG: read(form.fatsG),
    notes: trimmedTo(form.notes, NOTES_MAX_LENGTH),
  };
}

/** When two values of a day form's field mean the same: number texts that read as one number. */
export const sameDayField = (language: AppLanguage) => numberTextsAlike<DayForm>(NUMBER_FIELDS, (text) => typedNumber(text, language));

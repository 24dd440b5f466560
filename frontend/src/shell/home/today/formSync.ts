// When home's form takes the stored day's values instead of what the user typed.
import { entryFromForm, unreadableFields, type DayForm } from "../../../tracker/days/dayForm";
import type { AppLanguage } from "../../i18n/language";

function comparable(date: string, form: DayForm, language: AppLanguage): string {
  const entry = entryFromForm(date, form, language);
  const customHabits = Object.fromEntries(Object.entries(entry.customHabits).sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0)));
  return JSON.stringify({ ...entry, customHabits });
}

/**
 * The stored day replaces the form only when no save is waiting or running (a save's own echo
 * never resets typing), the form holds nothing half-typed, and the stored day means something
 * else than the form (so "72,40" typed is not rewritten as "72,4").
 */
export function adoptsStoredDay(date: string, form: DayForm, stored: DayForm, savePending: boolean, language: AppLanguage): boolean {
  if (savePending || unreadableFields(form, language).length > 0) return false;
  return comparable(date, form, language) !== comparable(date, stored, language);
}

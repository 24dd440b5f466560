// When home's form takes the stored day's values instead of what the user typed.
import { entryFromForm, unreadableFields, type DayForm } from "../../../tracker/days/dayForm";

function comparable(date: string, form: DayForm): string {
  const entry = entryFromForm(date, form);
  const customHabits = Object.fromEntries(Object.entries(entry.customHabits).sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0)));
  return JSON.stringify({ ...entry, customHabits });
}

/**
 * The stored day replaces the form only when no save is waiting or running (a save's own echo
 * never resets typing), the form holds nothing half-typed, and the stored day means something
 * else than the form (so "72,40" typed is not rewritten as "72,4").
 */
export function adoptsStoredDay(date: string, form: DayForm, stored: DayForm, savePending: boolean): boolean {
  if (savePending || unreadableFields(form).length > 0) return false;
  return comparable(date, form) !== comparable(date, stored);
}

import { useEffect, useMemo, useRef } from "react";
import { emptyTrackerEntry, formFromEntry, sameDayField, unreadableFields, type DayForm, type TrackerEntry, AUTOSAVE_DELAY_MS } from "../../tracker";
import type { AppLanguage } from "../../shell/i18n/language";
import { useFormDraft } from "../../shell/useFormDraft";

/** Saves the day; false when it was not saved. */
export type SaveDay = (date: string, form: DayForm) => Promise<boolean>;

/**
 * Today's form on home: the stored day with what the user typed over it (a pull changes only
 * the fields not typed in), saved at once on a toggle and after a pause when typing. A save
 * still waiting when the page goes runs at once. The page mounts it anew for another date.
 */
export function useTodayForm(date: string, storedDay: TrackerEntry | null, language: AppLanguage, save: SaveDay) {
  const stored = useMemo(() => formFromEntry(storedDay ?? emptyTrackerEntry(date), language), [storedDay, date, language]);
  const same = useMemo(() => sameDayField(language), [language]);
  const draft = useFormDraft(stored, date, same);
  const waiting = useRef<ReturnType<typeof setTimeout> | null>(null);
  const latest = useRef({ draft, date, save, language });
  latest.current = { draft, date, save, language };

  /** Saves the form as it is now; the shell shows a failure, and the typing stays a change. */
  const runSave = () => {
    if (waiting.current !== null) clearTimeout(waiting.current);
    waiting.current = null;
    const { draft: current, date: day, save: store, language: shown } = latest.current;
    if (unreadableFields(current.current(), shown).length > 0) return;
    current.save((values) => store(day, values)).catch(() => {});
  };
  const runSaveRef = useRef(runSave);
  runSaveRef.current = runSave;

  // A change still waiting is saved before the page goes.
  useEffect(
    () => () => {
      if (waiting.current !== null) runSaveRef.current();
    },
    [],
  );

  /** A typed change: saved once the typing pauses. */
  const change = (patch: Partial<DayForm>) => {
    draft.set(patch);
    if (waiting.current !== null) clearTimeout(waiting.current);
    waiting.current = setTimeout(() => runSaveRef.current(), AUTOSAVE_DELAY_MS);
  };

  /** A toggle: saved at once with everything typed so far. */
  const toggle = (patch: Partial<DayForm>) => {
    draft.set(patch);
    runSave();
  };

  return { form: draft.values, change, toggle };
}

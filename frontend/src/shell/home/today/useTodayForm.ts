import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { emptyTrackerEntry } from "../../../tracker/days/buildTrackerDays";
import { formFromEntry, unreadableFields, type DayForm } from "../../../tracker/days/dayForm";
import type { TrackerEntry } from "../../../tracker/model/types";
import { AUTOSAVE_DELAY_MS } from "../../../tracker/page/useDebouncedSaves";
import type { AppLanguage } from "../../i18n/language";
import { adoptsStoredDay } from "./formSync";

export type SaveDay = (date: string, form: DayForm) => Promise<unknown>;

/**
 * Today's form on home: it follows the stored day, saves toggles at once and typing after a
 * pause. A save waiting when the date changes or the page closes runs at once.
 */
export function useTodayForm(date: string, storedDay: TrackerEntry | null, language: AppLanguage, save: SaveDay) {
  const stored = useMemo(() => formFromEntry(storedDay ?? emptyTrackerEntry(date), language), [storedDay, date, language]);
  const [state, setState] = useState({ date, form: stored });
  const waiting = useRef<{ timer: ReturnType<typeof setTimeout>; run: () => void } | null>(null);
  const running = useRef(0);
  const saveRef = useRef(save);
  useEffect(() => {
    saveRef.current = save;
  }, [save]);

  const runSave = useCallback((day: string, form: DayForm) => {
    if (unreadableFields(form, language).length > 0) return;
    running.current += 1;
    void saveRef.current(day, form).finally(() => {
      running.current -= 1;
    });
  }, [language]);

  const flush = useCallback(() => {
    const pending = waiting.current;
    if (!pending) return;
    clearTimeout(pending.timer);
    waiting.current = null;
    pending.run();
  }, []);

  // The stored day replaces the form when the date changes, or when it holds other values
  // and nothing typed is waiting to be saved.
  useEffect(() => {
    setState((current) =>
      current.date !== date || adoptsStoredDay(date, current.form, stored, waiting.current !== null || running.current > 0, language)
        ? { date, form: stored }
        : current,
    );
  }, [date, stored, language]);

  // A change typed for one date is saved before the form moves on, and before the page goes.
  useEffect(() => flush, [date, flush]);

  /** A typed change: saved once the typing pauses. */
  const change = (patch: Partial<DayForm>) => {
    const next = { ...state.form, ...patch };
    setState({ date, form: next });
    if (waiting.current) clearTimeout(waiting.current.timer);
    const run = () => runSave(date, next);
    waiting.current = {
      timer: setTimeout(() => {
        waiting.current = null;
        run();
      }, AUTOSAVE_DELAY_MS),
      run,
    };
  };

  /** A toggle: saved at once with everything typed so far. */
  const toggle = (patch: Partial<DayForm>) => {
    const next = { ...state.form, ...patch };
    setState({ date, form: next });
    if (waiting.current) clearTimeout(waiting.current.timer);
    waiting.current = null;
    runSave(date, next);
  };

  return { form: state.date === date ? state.form : stored, change, toggle };
}

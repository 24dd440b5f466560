// @vitest-environment jsdom
import { emptyTrackerEntry } from "../../tracker/days/buildTrackerDays";
import type { DayForm } from "../../tracker/days/dayForm";
import { AUTOSAVE_DELAY_MS } from "../../tracker/page/useDebouncedSaves";
import type { TrackerEntry } from "../../tracker/model/types";
import { describeDraftForm, fieldValue, heldSaves, mounted, storedRecord, typeText, wait } from "../../testing/draftTable";
import { interact } from "../../testing/render";
import { useTodayForm } from "./useTodayForm";

const DATE = "2026-03-10";

function TodayFields({ day, save }: { day: TrackerEntry; save: (date: string, form: DayForm) => Promise<boolean> }) {
  const { form, change } = useTodayForm(DATE, day, "it", save);
  return (
    <>
      <textarea name="notes" value={form.notes} onChange={(event) => change({ notes: event.target.value })} />
      <input name="weight" value={form.weightKg} onChange={(event) => change({ weightKg: event.target.value })} />
    </>
  );
}

describeDraftForm({
  name: "home's today form (notes typed, weight pulled)",
  texts: { a: ["Corsa al parco", "Corsa al parco con Luca", "Riposo"], b: ["", "", "71,8"] },
  closing: "saves",
  create: () => {
    const stored = storedRecord<TrackerEntry>({ ...emptyTrackerEntry(DATE), weightKg: 72.4, notes: "" });
    const saves = heldSaves<DayForm>();
    let shown = true;
    const field = (name: "a" | "b") => document.querySelector(name === "a" ? "textarea[name=notes]" : "input[name=weight]");
    return {
      ...mounted(() => <stored.Holder>{(day) => (shown ? <TodayFields day={day} save={(_date, form) => saves.write(form).then(() => true)} /> : null)}</stored.Holder>),
      type: (name, text) => typeText(field(name), text),
      shown: (name) => fieldValue(field(name)),
      outside: (name, text) => stored.update((day) => (name === "a" ? { ...day, notes: text } : { ...day, weightKg: Number(text.replace(",", ".")) })),
      save: () => wait(AUTOSAVE_DELAY_MS + 30),
      finishSaves: () => saves.finish((form) => stored.land((day) => ({ ...day, notes: form.notes, weightKg: Number(form.weightKg.replace(",", ".")) }))),
      written: (name) => (name === "a" ? saves.last()?.notes : saves.last()?.weightKg),
      // Home goes away (another section): what waits to be saved is saved.
      close: () =>
        interact(() => {
          shown = false;
          stored.land((day) => ({ ...day }));
        }),
      closed: () => !shown,
    };
  },
});

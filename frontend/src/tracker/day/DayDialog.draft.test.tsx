// @vitest-environment jsdom
import { vi } from "vitest";
import { describeDraftForm, dialogUnderTest, fieldValue, typeText, wait } from "../../testing/draftTable";
import { click } from "../../testing/render";
import { emptyTrackerEntry } from "../days/buildTrackerDays";
import type { DayForm } from "../days/dayForm";
import type { TrackerEntry } from "../model/types";
import type { TrackerActions } from "../page/trackerActions";
import { AUTOSAVE_DELAY_MS } from "../page/useDebouncedSaves";
import { DayDialog } from "./DayDialog";

vi.mock("../repository/images", () => ({ MAX_IMAGES_PER_DAY: 10, loadTrackerImages: () => Promise.resolve([]) }));

const DATE = "2026-03-10";
const VISIBLE = { weight: true, sport: false, habits: false, nutrition: false, notes: true };

// The tracker page's scheduler: one waiting save per key, restarted by each change.
function debounced() {
  const timers = new Map<string, ReturnType<typeof setTimeout>>();
  return (key: string, run: () => void) => {
    clearTimeout(timers.get(key));
    timers.set(key, setTimeout(run, AUTOSAVE_DELAY_MS));
  };
}

describeDraftForm({
  name: "the tracker's day dialog (notes typed, weight pulled)",
  texts: { a: ["Corsa al parco", "Corsa al parco con Luca", "Riposo"], b: ["", "", "71,8"] },
  closing: "saves",
  create: () => {
    const schedule = debounced();
    const { stored, saves, ...dialog } = dialogUnderTest<TrackerEntry, DayForm>({ ...emptyTrackerEntry(DATE), weightKg: 72.4 }, (day, save, close) => (
      <DayDialog
        date={DATE}
        data={{ day, sessions: [], sport: [], symptoms: [], sleep: null, nutritionLocked: false }}
        habits={[]}
        activities={[]}
        imageTags={[]}
        visibility={VISIBLE}
        habitsAlwaysShown={false}
        actions={{} as TrackerActions}
        onSaveDay={(_date, form) => save(form).then(() => true)}
        scheduleSave={schedule}
        onClose={close}
      />
    ));
    const field = (name: "a" | "b") => document.querySelector(name === "a" ? ".tracker-day textarea" : ".tracker-day input");
    return {
      ...dialog,
      type: (name, text) => typeText(field(name), text),
      shown: (name) => fieldValue(field(name)),
      outside: (name, text) => stored.update((day) => (name === "a" ? { ...day, notes: text } : { ...day, weightKg: Number(text.replace(",", ".")) })),
      save: () => wait(AUTOSAVE_DELAY_MS + 30),
      finishSaves: () => saves.finish((form) => stored.land((day) => ({ ...day, notes: form.notes, weightKg: Number(form.weightKg.replace(",", ".")) }))),
      written: (name) => (name === "a" ? saves.last()?.notes : saves.last()?.weightKg),
      // The dialog closes; the change waiting for its pause is saved all the same.
      close: async () => {
        await click(document.querySelector(".tracker-day .modal-close"));
        await wait(AUTOSAVE_DELAY_MS + 30);
      },
    };
  },
});

// @vitest-environment jsdom
import { vi } from "vitest";
import { todayText } from "../../shell/dates";
import { LanguageProvider } from "../../shell/i18n/LanguageProvider";
import { ShellContext } from "../../shell/ShellContext";
import { describeDraftForm, fieldValue, heldSaves, mounted, testShell, typeText } from "../../testing/draftTable";
import { click, interact } from "../../testing/render";
import { measurementsStore } from "./measurementsStore";
import { emptyMeasurementValues, type MeasurementEntry } from "./metrics";
import MeasurementsPage from "./MeasurementsPage";

const saves = heldSaves<Omit<MeasurementEntry, "updatedAt">>();
vi.mock("./repository", () => ({
  saveMeasurementEntry: (entry: Omit<MeasurementEntry, "updatedAt">) => saves.write(entry).then(() => ({ ...entry, updatedAt: "2026-03-10T08:00:00.000Z" })),
  deleteMeasurementEntry: () => Promise.resolve(),
  loadMeasurementEntries: () => Promise.resolve([]),
}));

const FIELD = { a: "chest", b: "waist" } as const;
const field = (name: "a" | "b") => document.querySelector(`[data-metric=${FIELD[name]}] input`);
const today = () => measurementsStore.get().entries.find((entry) => entry.date === todayText());

describeDraftForm({
  name: "the measurements entry (chest and waist)",
  texts: { a: ["91", "92", "95"], b: ["", "", "80"] },
  closing: "holdsLeaving",
  create: () => {
    measurementsStore.update({ entries: [{ date: todayText(), values: { ...emptyMeasurementValues(), chest: 90, waist: 82 }, updatedAt: "2026-03-09T08:00:00.000Z" }], loaded: true });
    return {
      ...mounted(() => (
        <ShellContext.Provider value={testShell()}>
          <LanguageProvider language="it">
            <MeasurementsPage />
          </LanguageProvider>
        </ShellContext.Provider>
      )),
      type: (name, text) => typeText(field(name), text),
      shown: (name) => fieldValue(field(name)),
      outside: (name, text) =>
        interact(() => {
          const stored = today()!;
          measurementsStore.update({ entries: [{ ...stored, values: { ...stored.values, [FIELD[name]]: Number(text) } }] });
        }),
      save: () => click(document.querySelector(".measurements-entry__save")),
      finishSaves: () => saves.finish(() => {}),
      written: (name) => {
        const value = saves.last()?.values[FIELD[name]];
        return value === undefined || value === null ? undefined : String(value);
      },
      close: () => Promise.resolve(),
      closed: () => false,
    };
  },
});

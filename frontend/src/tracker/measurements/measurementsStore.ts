// The body measurements while the program runs, newest date first.
import { createExternalStore } from "../../shell/externalStore";
import { loadMeasurementEntries } from "./repository";
import type { MeasurementEntry } from "./metrics";

export { MEASUREMENT_MESSAGES, RELOAD_MEASUREMENTS } from "./measurementMessages";

export const measurementsStore = createExternalStore<{ entries: MeasurementEntry[]; loaded: boolean }>(() => ({ entries: [], loaded: false }));
export const useMeasurements = measurementsStore.use;

export async function reloadMeasurements(): Promise<void> {
  measurementsStore.update({ entries: await loadMeasurementEntries(), loaded: true });
}

/** Puts a saved row in place, keeping the list newest first. */
export function replaceMeasurement(entry: MeasurementEntry): void {
  measurementsStore.update(({ entries }) => ({
    entries: [...entries.filter((other) => other.date !== entry.date), entry].sort((a, b) => (a.date < b.date ? 1 : a.date > b.date ? -1 : 0)),
  }));
}

export function dropMeasurement(date: string): void {
  measurementsStore.update(({ entries }) => ({ entries: entries.filter((entry) => entry.date !== date) }));
}

// The reading list while the program runs.
import { createExternalStore } from "../../shell/externalStore";
import { loadReadingItems } from "./repository";
import type { ReadingItem } from "./types";

export const readingStore = createExternalStore<{ items: ReadingItem[]; loaded: boolean }>(() => ({ items: [], loaded: false }));

export { RELOAD_READING } from "./messages";

export async function reloadReading(): Promise<void> {
  readingStore.update({ items: await loadReadingItems(), loaded: true });
}

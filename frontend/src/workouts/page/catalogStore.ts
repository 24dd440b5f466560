// The catalogue table's rows for the pages, loaded on demand and again after changes.
import { createExternalStore } from "../../shell/externalStore";
import { loadExerciseCatalog } from "../repository";
import type { CatalogRow } from "../types";

export interface CatalogState {
  rows: CatalogRow[];
  loading: boolean;
  loaded: boolean;
}

export const catalogStore = createExternalStore<CatalogState>(() => ({ rows: [], loading: false, loaded: false }));

/** Loads the rows; a failure leaves the list empty. */
export async function reloadCatalog(): Promise<CatalogRow[]> {
  catalogStore.update({ loading: true });
  try {
    const rows = await loadExerciseCatalog();
    catalogStore.update({ rows, loading: false, loaded: true });
    return rows;
  } catch (error) {
    console.error("Loading the exercise catalogue failed", error);
    catalogStore.update({ rows: [], loading: false, loaded: true });
    return [];
  }
}

/** Loads the rows again when a page has loaded them (after a backup import). */
export async function reloadCatalogIfLoaded(): Promise<void> {
  if (catalogStore.get().loaded) await reloadCatalog();
}

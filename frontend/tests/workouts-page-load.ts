// A page load of the workout module's code on a database profile of its own, through the real host.
import { vi } from "vitest";
import type { SqlDatabase } from "../src/host";
import { installMemoryStorage, type MemoryStorage } from "./memory-storage";

export interface WorkoutsPage {
  storage: MemoryStorage;
  db: SqlDatabase;
  repo: typeof import("../src/workouts/repository");
  store: typeof import("../src/workouts/store");
  hevy: typeof import("../src/workouts/hevy/syncHevy");
  fetch: typeof import("../src/workouts/hevy/fetchHevy");
}

/** A fresh page (new modules) on a new profile, or on the profile `storage` holds. */
export async function openWorkoutsPage(profile: string, storage?: MemoryStorage): Promise<WorkoutsPage> {
  vi.resetModules();
  const store = storage ?? installMemoryStorage();
  Object.defineProperty(globalThis, "localStorage", { value: store, configurable: true, writable: true });
  const data = await import("../src/data");
  if (!storage) data.createDatabaseProfile(profile);
  // As the page's start does: the schema routine brings the catalogue table up to date.
  data.registerExerciseCatalogSync((await import("../src/workouts/catalog/schemaStep")).catalogSchemaStep);
  const db = await data.loadActiveDatabase();
  await data.ensureSchema(db);
  return {
    storage: store,
    db,
    repo: await import("../src/workouts/repository"),
    store: await import("../src/workouts/store"),
    hevy: await import("../src/workouts/hevy/syncHevy"),
    fetch: await import("../src/workouts/hevy/fetchHevy"),
  };
}

export { deletionRecords } from "./wallet-page-load";

// A page load of the reading list, goals and wardrobe code on a database profile of its own, through the real host.
import { vi } from "vitest";
import type { SqlDatabase } from "../src/host";
import { installMemoryStorage } from "./memory-storage";

export interface CollectionsPage {
  db: SqlDatabase;
  reading: typeof import("../src/collections/reading/repository");
  goals: typeof import("../src/collections/goals/repository");
  wardrobe: typeof import("../src/collections/wardrobe/repository");
}

export async function openCollectionsPage(profile: string): Promise<CollectionsPage> {
  vi.resetModules();
  const store = installMemoryStorage();
  Object.defineProperty(globalThis, "localStorage", { value: store, configurable: true, writable: true });
  const data = await import("../src/data");
  data.createDatabaseProfile(profile);
  const db = await data.loadActiveDatabase();
  await data.ensureSchema(db);
  return {
    db,
    reading: await import("../src/collections/reading/repository"),
    goals: await import("../src/collections/goals/repository"),
    wardrobe: await import("../src/collections/wardrobe/repository"),
  };
}

// A fresh page load (new modules) on a database profile of its own, through the real host.
import { vi } from "vitest";
import type { SqlDatabase } from "../src/host";
import { installMemoryStorage, type MemoryStorage } from "./memory-storage";

export interface ProfilePage {
  storage: MemoryStorage;
  db: SqlDatabase;
  data: typeof import("../src/data");
}

/** With `storage`, the same local storage and so the same profile; else a new profile named `profile`. */
export async function openProfilePage(profile: string, storage?: MemoryStorage): Promise<ProfilePage> {
  vi.resetModules();
  const store = storage ?? installMemoryStorage();
  Object.defineProperty(globalThis, "localStorage", { value: store, configurable: true, writable: true });
  const data = await import("../src/data");
  if (!storage) data.createDatabaseProfile(profile);
  const db = await data.loadActiveDatabase();
  await data.ensureSchema(db);
  return { storage: store, db, data };
}

/** The row ids of deletion records of a table. */
export async function deletionRecords(db: SqlDatabase, table: string): Promise<string[]> {
  const rows = await db.select<{ row_id: string }>("SELECT row_id FROM sync_deletions WHERE table_name = $1 ORDER BY row_id", [table]);
  return rows.map((row) => row.row_id);
}

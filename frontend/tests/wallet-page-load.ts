// A page load of the wallet's code on a database profile of its own, through the real host.
import { vi } from "vitest";
import type { SqlDatabase } from "../src/host";
import { installMemoryStorage, type MemoryStorage } from "./memory-storage";

export interface WalletPage {
  storage: MemoryStorage;
  db: SqlDatabase;
  data: typeof import("../src/data");
  wallet: typeof import("../src/wallet/repository");
  rules: {
    money: typeof import("../src/wallet/money");
    tax: typeof import("../src/wallet/tax");
    forecast: typeof import("../src/wallet/forecast");
    investments: typeof import("../src/wallet/investments");
  };
  subscriptions: typeof import("../src/wallet/subscriptions/repository/subscriptions");
  categories: typeof import("../src/wallet/subscriptions/repository/categories");
  renewal: typeof import("../src/wallet/subscriptions/renewalPass");
}

/** A fresh page (new modules); with `storage`, the same local storage and so the same profile. */
export async function openWalletPage(profile: string, storage?: MemoryStorage): Promise<WalletPage> {
  vi.resetModules();
  const store = storage ?? installMemoryStorage();
  Object.defineProperty(globalThis, "localStorage", { value: store, configurable: true, writable: true });
  const data = await import("../src/data");
  if (!storage) data.createDatabaseProfile(profile);
  const db = await data.loadActiveDatabase();
  await data.ensureSchema(db);
  return {
    storage: store,
    db,
    data,
    wallet: await import("../src/wallet/repository"),
    rules: {
      money: await import("../src/wallet/money"),
      tax: await import("../src/wallet/tax"),
      forecast: await import("../src/wallet/forecast"),
      investments: await import("../src/wallet/investments"),
    },
    subscriptions: await import("../src/wallet/subscriptions/repository/subscriptions"),
    categories: await import("../src/wallet/subscriptions/repository/categories"),
    renewal: await import("../src/wallet/subscriptions/renewalPass"),
  };
}

/** The row ids of deletion records of a table. */
export async function deletionRecords(db: SqlDatabase, table: string): Promise<string[]> {
  const rows = await db.select<{ row_id: string }>("SELECT row_id FROM sync_deletions WHERE table_name = $1 ORDER BY row_id", [table]);
  return rows.map((row) => row.row_id);
}

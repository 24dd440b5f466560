// Subscriptions on a real database through the real host: categories, the renewal pass,
// and renewals that book themselves into the wallet exactly once.
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { removeLocalStorage } from "../memory-storage";
import { startHarness, type Harness } from "../harness";
import { deletionRecords, openWalletPage, type WalletPage } from "../wallet-page-load";

// New profiles build the whole schema, which takes a while on a busy machine.
vi.setConfig({ testTimeout: 60_000, hookTimeout: 60_000 });

let host: Harness;
let page: WalletPage;

beforeAll(async () => {
  host = await startHarness();
  page = await openWalletPage("Abbonamenti");
});
afterAll(async () => {
  removeLocalStorage();
  await host.stop();
});

const rows = <T = Record<string, unknown>>(query: string, values: unknown[] = []) => page.db.select<T>(query, values as never);

async function subscription(fields: Partial<Parameters<WalletPage["subscriptions"]["saveSubscription"]>[0]> = {}) {
  return page.subscriptions.saveSubscription({
    status: "attivo",
    name: "Servizio",
    totalPrice: 9.99,
    mySharePrice: 9.99,
    frequency: "mensile",
    renewalDate: "2025-03-10",
    category: "personale",
    ...fields,
  });
}

const bookings = (subscriptionId: string) =>
  rows<{ id: string; amount: number; date: string; description: string; category_id: string | null }>(
    "SELECT id, amount, date, description, category_id FROM wallet_transactions WHERE id LIKE $1 ORDER BY date",
    [`subscription:${subscriptionId}:%`],
  );

describe("categories", () => {
  it("moves a deleted category's subscriptions to the first remaining one, and a seeded one comes back empty", async () => {
    const id = await subscription({ category: "lavoro" });
    await page.categories.deleteSubscriptionCategory("lavoro");
    expect(await rows("SELECT category FROM subscriptions WHERE id = $1", [id])).toEqual([{ category: "personale" }]);
    expect(await rows("SELECT category_key, position FROM subscription_category_preferences ORDER BY position")).toEqual([
      { category_key: "personale", position: 0 },
      { category_key: "clienti", position: 1 },
    ]);
    expect(await deletionRecords(page.db, "subscription_category_preferences")).toEqual(["lavoro"]);
    const categories = await page.categories.loadSubscriptionCategories();
    expect(categories.map((c) => [c.key, c.label, c.position])).toEqual([
      ["personale", "Personale", 0],
      ["clienti", "Clienti", 1],
      ["lavoro", "Lavoro", 1],
    ]);
    await page.subscriptions.deleteSubscription(id);
  });

  it("keys new categories by their label, with a number when the key is taken", async () => {
    expect(await page.categories.createSubscriptionCategory({ label: "Più Lavoro!", color: " " })).toBe("piu-lavoro");
    expect(await page.categories.createSubscriptionCategory({ label: "Più lavoro", color: "#123456" })).toBe("piu-lavoro-2");
    expect(await page.categories.createSubscriptionCategory({ label: "%%%" })).toBe("categoria");
    expect(await page.categories.createSubscriptionCategory({ label: "   " })).toBeNull();
    expect(await rows("SELECT category_key, color, position FROM subscription_category_preferences WHERE category_key LIKE 'piu-%' ORDER BY position")).toEqual([
      { category_key: "piu-lavoro", color: "#4fd37b", position: 2 },
      { category_key: "piu-lavoro-2", color: "#123456", position: 3 },
    ]);
  });

  it("refuses to delete the last category", async () => {
    const solo = await openWalletPage("Solo");
    for (const key of ["lavoro", "clienti"]) await solo.categories.deleteSubscriptionCategory(key);
    await expect(solo.categories.deleteSubscriptionCategory("personale")).rejects.toThrow("at-least-one-category-required");
    expect(await solo.db.select("SELECT category_key FROM subscription_category_preferences")).toEqual([{ category_key: "personale" }]);
  });
});

describe("renewal pass", () => {
  it("switches off ended subscriptions and rolls the others to their next renewal", async () => {
    const ended = await subscription({ name: "Finito", endDate: "2025-04-01", renewalDate: "2025-03-01" });
    const monthly = await subscription({ name: "Mensile", renewalDate: "2025-01-31" });
    const yearly = await subscription({ name: "Annuale", frequency: "annuale", renewalDate: "2024-02-29" });
    const outcome = await page.renewal.runRenewalPass("2025-04-01");
    expect(outcome.renewed).toBe(true);
    const byId = new Map(outcome.subscriptions.map((s) => [s.id, s]));
    expect([byId.get(ended)?.status, byId.get(ended)?.renewalDate]).toEqual(["disattivato", "2025-03-01"]);
    expect(byId.get(monthly)?.renewalDate).toBe("2025-04-30");
    expect(byId.get(yearly)?.renewalDate).toBe("2026-02-28");
    for (const id of [ended, monthly, yearly]) await page.subscriptions.deleteSubscription(id);
  });
});

describe("wallet booking", () => {
  let account: string;
  beforeAll(async () => {
    account = await page.wallet.saveWalletAccount({ name: "Conto abbonamenti", balance: 0, type: "bank", isLiquid: true, includeInTotals: true });
  });

  it("books a renewal on its day once, whatever the number of overlapping passes", async () => {
    const id = await subscription({ name: "Musica", renewalDate: "2025-03-10", mySharePrice: 5.49, walletAccountId: account, walletAutoAdd: true, walletCategoryId: "00000000-0000-4000-8000-000000000404" });
    const passes = await Promise.all([page.renewal.runRenewalPass("2025-03-10"), page.renewal.runRenewalPass("2025-03-10"), page.renewal.runRenewalPass("2025-03-10")]);
    expect(passes.map((pass) => pass.booked)).toEqual([1, 1, 1]);
    expect((await page.renewal.runRenewalPass("2025-03-10")).booked).toBe(0);
    expect(await bookings(id)).toEqual([
      { id: `subscription:${id}:2025-03-10`, amount: 5.49, date: "2025-03-10", description: "Abbonamento Musica", category_id: "00000000-0000-4000-8000-000000000404" },
    ]);
    expect(await rows("SELECT wallet_last_synced_date, renewal_date FROM subscriptions WHERE id = $1", [id])).toEqual([
      { wallet_last_synced_date: "2025-03-10", renewal_date: "2025-03-10" },
    ]);
    // Another device that has not seen this day's mark books the same charge: still one movement.
    await page.db.execute("UPDATE subscriptions SET wallet_last_synced_date = NULL WHERE id = $1", [id]);
    await page.renewal.runRenewalPass("2025-03-10");
    expect(await bookings(id)).toHaveLength(1);
    await page.subscriptions.deleteSubscription(id);
  });

  it("does not catch up a missed month and books the next renewal on its day", async () => {
    const id = await subscription({ name: "Video", renewalDate: "2025-02-10", walletAccountId: account, walletAutoAdd: true, walletLastSyncedDate: "2025-02-10" });
    await page.renewal.runRenewalPass("2025-04-12");
    expect(await bookings(id)).toEqual([]);
    expect(await rows("SELECT renewal_date, wallet_last_synced_date FROM subscriptions WHERE id = $1", [id])).toEqual([
      { renewal_date: "2025-05-10", wallet_last_synced_date: "2025-04-12" },
    ]);
    await page.renewal.runRenewalPass("2025-05-09");
    await page.renewal.runRenewalPass("2025-05-10");
    expect((await bookings(id)).map((b) => b.date)).toEqual(["2025-05-10"]);
    await page.subscriptions.deleteSubscription(id);
  });

  it("leaves nothing half done when the pass fails between the booking and its mark, and books once after", async () => {
    const id = await subscription({ name: "Cloud", renewalDate: "2025-06-03", walletAccountId: account, walletAutoAdd: true });
    await page.db.execute("CREATE TRIGGER no_marks BEFORE UPDATE OF wallet_last_synced_date ON subscriptions BEGIN SELECT RAISE(ABORT, 'crash'); END");
    try {
      await expect(page.renewal.runRenewalPass("2025-06-03")).rejects.toMatch("crash");
    } finally {
      await page.db.execute("DROP TRIGGER no_marks");
    }
    expect(await bookings(id)).toEqual([]);
    await page.renewal.runRenewalPass("2025-06-03");
    await page.renewal.runRenewalPass("2025-06-03");
    expect(await bookings(id)).toHaveLength(1);
    await page.subscriptions.deleteSubscription(id);
  });

  it("charges a daily subscription on the 1st for the days of the month, the same as the forecast", async () => {
    const id = await subscription({ name: "Parcheggio", frequency: "giornaliera", mySharePrice: 1.5, renewalDate: "2025-03-31", endDate: "2025-05-10", walletAccountId: account, walletAutoAdd: true });
    await page.renewal.runRenewalPass("2025-04-01");
    const [loaded] = (await page.subscriptions.loadSubscriptions()).filter((s) => s.id === id);
    const forecast = page.rules.forecast.subscriptionOccurrences([loaded], "2025-04-01", "2025-05-31");
    await page.renewal.runRenewalPass("2025-05-01");
    expect((await bookings(id)).map((b) => [b.date, b.amount])).toEqual([
      ["2025-04-01", 45],
      ["2025-05-01", 13.5],
    ]);
    expect(forecast.map((o) => [o.date, o.amount])).toEqual([["2025-05-01", 13.5]]);
    await page.subscriptions.deleteSubscription(id);
  });

  it.each([
    ["switched off", { status: "disattivato" }],
    ["without booking", { walletAutoAdd: false }],
    ["linked to an account that is gone", { walletAccountId: "gone" }],
    ["linked to the investments account", { walletAccountId: "__wallet-investments-account" }],
  ])("books nothing for a subscription %s", async (_case, fields) => {
    const id = await subscription({ renewalDate: "2025-07-07", walletAccountId: account, walletAutoAdd: true, ...fields });
    await page.renewal.runRenewalPass("2025-07-07");
    expect(await bookings(id)).toEqual([]);
    await page.subscriptions.deleteSubscription(id);
  });
});

describe("legacy import", () => {
  it("moves older subscriptions from local storage into the database and removes the key", async () => {
    const fresh = await openWalletPage("Vecchi abbonamenti");
    const { importLegacySubscriptions, LEGACY_SUBSCRIPTIONS_KEY } = await import("../../src/wallet/subscriptions/legacyImport");
    fresh.storage.setItem(
      LEGACY_SUBSCRIPTIONS_KEY,
      JSON.stringify([{ name: "Vecchio", price: 9.99 }, { name: "Senza prezzo" }, { name: "Condiviso", totalPrice: 20, mySharePrice: 5, sharedPeople: ["Anna"], frequency: "annuale" }, "x"]),
    );
    expect(await importLegacySubscriptions("2025-03-01")).toBe(true);
    expect(fresh.storage.getItem(LEGACY_SUBSCRIPTIONS_KEY)).toBeNull();
    const stored = await fresh.subscriptions.loadSubscriptions();
    expect(stored.map((s) => [s.name, s.totalPrice, s.mySharePrice, s.frequency, s.status, s.category, s.renewalDate, s.sharedPeople.map((p) => p.name)]).sort()).toEqual([
      ["Condiviso", 20, 5, "annuale", "attivo", "personale", "2025-03-01", ["Anna"]],
      ["Vecchio", 9.99, 9.99, "mensile", "attivo", "personale", "2025-03-01", []],
    ]);
  });
});

// @vitest-environment jsdom
// The wallet and subscriptions pages in the shell against the real host: dialogs store through
// the repositories and ask for a sync, failures keep the dialog open with the page's message,
// deletions that take records with them ask first, and renewals book themselves on their day.
import { createElement } from "react";
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import type { SqlDatabase } from "../../src/host";
import { click, interact, render, type Rendered } from "../../src/testing/render";
import { startHarness, type Harness } from "../harness";
import { markGuidanceDone } from "../../src/testing/guidanceDone";

vi.setConfig({ testTimeout: 60_000, hookTimeout: 60_000 });

let host: Harness;
let view: Rendered | undefined;
let db: SqlDatabase;

beforeAll(async () => {
  host = await startHarness();
});
afterAll(() => host.stop());
afterEach(async () => {
  await view?.unmount();
  view = undefined;
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const $ = <T extends Element = HTMLElement>(css: string) => document.querySelector<T>(css);
const all = <T extends Element = HTMLElement>(css: string) => [...document.querySelectorAll<T>(css)];
const byText = (css: string, text: string) => {
  const found = all(css).find((element) => element.textContent?.trim() === text);
  if (!found) throw new Error(`no ${css} with the text "${text}"`);
  return found;
};
const until = (check: () => unknown) => vi.waitFor(async () => expect(await check()).toBeTruthy(), { timeout: 20_000, interval: 20 });
const banner = () => $('[role="alert"].app-error-banner')?.textContent ?? "";

function typeInto(input: HTMLInputElement | null, value: string) {
  if (!input) throw new Error("no input");
  Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(input, value);
  input.dispatchEvent(new Event("input", { bubbles: true }));
}
const field = (label: string) => {
  const found = all("[role=dialog] label").find((element) => element.firstChild?.textContent?.trim() === label);
  return found?.querySelector<HTMLInputElement & HTMLSelectElement>("input, select") ?? null;
};

// A page load on a new profile with the wallet's sync switched on.
beforeEach(async () => {
  vi.resetModules();
  localStorage.clear();
  const id = crypto.randomUUID().replace(/-/g, "");
  localStorage.setItem(
    "kelvara.databaseProfiles",
    JSON.stringify([{ id, name: "Portafoglio", url: `sqlite:kelvara-profile-${id}.db`, createdAt: new Date().toISOString() }]),
  );
  localStorage.setItem("kelvara.activeDatabaseProfile", id);
  localStorage.setItem("kelvara.sync.modulePrefs", JSON.stringify({ wallet: true, subscriptions: true }));
  markGuidanceDone();
});

async function openShell(section: "Portafoglio" | "Abbonamenti") {
  const { AppShell } = await import("../../src/app/AppShell");
  const data = await import("../../src/data");
  view = await render(createElement(AppShell));
  db = await data.loadActiveDatabase();
  await until(() => all(".top-header button").some((button) => button.textContent === section));
  await click(byText(".top-header button", section));
}

async function openWallet() {
  await openShell("Portafoglio");
  await until(() => all(".wallet-chip").length > 0);
}

async function addMovement(amount: string) {
  await click(byText(".wallet-movement-list button", "Aggiungi movimento"));
  await until(() => $("[role=dialog]"));
  await interact(() => typeInto(field("Importo"), amount));
  await click(byText("[role=dialog] button[type=submit]", "Salva"));
}

describe("wallet page", () => {
  it("adds an account and an expense, shows the balance and asks for a sync", async () => {
    await openWallet();
    await click($(".app-overflow-menu__toggle"));
    await click(byText(".app-overflow-menu__item", "Nuovo conto"));
    await interact(() => typeInto(field("Nome"), "Conto corrente"));
    await interact(() => typeInto(field("Saldo iniziale"), "1250,5"));
    await click(byText("[role=dialog] button[type=submit]", "Salva"));
    await until(() => all(".wallet-chip__name").some((name) => name.textContent === "Conto corrente"));
    expect(localStorage.getItem("kelvara.sync-update-requested-at")).not.toBeNull();

    await addMovement("12,30");
    await until(() => $("[role=dialog]") === null);
    expect(await db.select("SELECT type, amount, account_id FROM wallet_transactions")).toEqual([{ type: "expense", amount: 12.3, account_id: "cash-default" }]);
    const chipBalance = (name: string) =>
      all(".wallet-chip").find((chip) => chip.querySelector(".wallet-chip__name")?.textContent === name)?.querySelector(".wallet-chip__balance")?.textContent ?? "";
    await until(() => chipBalance("Contanti").includes("-12,30"));
    expect(chipBalance("Conto corrente")).toContain("1250,50");
    expect(all(".wallet-movement__amount")[0].textContent).toContain("12,30");
  });

  it("keeps the movement sheet open with its message when storing fails", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    await openWallet();
    await db.execute("CREATE TRIGGER no_movements BEFORE INSERT ON wallet_transactions BEGIN SELECT RAISE(ABORT, 'no'); END");
    await addMovement("5");
    await until(() => banner().includes("Non sono riuscito a salvare il movimento."));
    expect($("[role=dialog]")?.textContent).toContain("Salvataggio non riuscito. Riprova.");
    expect(await db.select("SELECT COUNT(*) AS n FROM wallet_transactions")).toEqual([{ n: 0 }]);
  });

  it("asks before deleting an account with movements and says what goes with it", async () => {
    await openWallet();
    await addMovement("7");
    await until(() => $("[role=dialog]") === null);
    await click(byText(".wallet-chip__name", "Contanti").closest("button"));
    await click(byText(".wallet-account-detail button", "Modifica"));
    await click(byText("[role=dialog] button", "Elimina"));
    await until(() => $(".modal-card--confirm"));
    expect($(".modal-card--confirm")?.textContent).toContain("1 movimenti del conto verranno eliminati");
    await click(byText(".modal-card--confirm button", "Annulla"));
    expect(await db.select("SELECT COUNT(*) AS n FROM wallet_accounts")).toEqual([{ n: 1 }]);
    await click(byText("[role=dialog] button", "Elimina"));
    await click(byText(".modal-card--confirm button", "Elimina"));
    await until(async () => (await db.select<{ n: number }>("SELECT COUNT(*) AS n FROM wallet_accounts"))[0].n === 0);
    expect(await db.select("SELECT COUNT(*) AS n FROM wallet_transactions")).toEqual([{ n: 0 }]);
  });
});

describe("subscriptions page", () => {
  it("saves a subscription from its form and counts it this month", async () => {
    await openShell("Abbonamenti");
    await until(() => $(".subscriptions-page"));
    await click(byText(".subscriptions-list button", "Nuovo abbonamento"));
    await interact(() => typeInto(field("Nome"), "Netflix"));
    await interact(() => typeInto(field("Prezzo totale"), "12,99"));
    await click(byText("[role=dialog] button[type=submit]", "Salva"));
    await until(() => all(".subscriptions-row strong").some((name) => name.textContent === "Netflix"));
    expect(await db.select("SELECT name, total_price, my_share_price, frequency, status FROM subscriptions")).toEqual([
      { name: "Netflix", total_price: 12.99, my_share_price: 12.99, frequency: "mensile", status: "attivo" },
    ]);
    expect($("[data-testid=subscriptions-this-month]")?.textContent).toContain("12,99");
    expect(localStorage.getItem("kelvara.sync-update-requested-at")).not.toBeNull();
  });

  it("books a renewal into the wallet when its day comes while the window is open", async () => {
    vi.useFakeTimers({ toFake: ["Date"], shouldAdvanceTime: true });
    vi.setSystemTime(new Date(2025, 2, 9, 12, 0, 0));
    await openShell("Abbonamenti");
    await until(() => $(".subscriptions-page"));
    const { saveSubscription } = await import("../../src/wallet/subscriptions/repository/subscriptions");
    await saveSubscription({
      status: "attivo",
      name: "Musica",
      totalPrice: 9.99,
      mySharePrice: 9.99,
      frequency: "mensile",
      renewalDate: "2025-03-10",
      category: "personale",
      walletAccountId: "cash-default",
      walletAutoAdd: true,
    });
    await interact(() => {
      window.dispatchEvent(new Event("focus"));
    });
    await until(async () => (await db.select<{ wallet_last_synced_date: string }>("SELECT wallet_last_synced_date FROM subscriptions"))[0]?.wallet_last_synced_date === "2025-03-09");
    expect(await db.select("SELECT id FROM wallet_transactions")).toEqual([]);

    vi.setSystemTime(new Date(2025, 2, 10, 9, 0, 0));
    await interact(() => {
      window.dispatchEvent(new Event("focus"));
    });
    await until(async () => (await db.select("SELECT id FROM wallet_transactions")).length === 1);
    expect(await db.select("SELECT amount, date, description FROM wallet_transactions")).toEqual([{ amount: 9.99, date: "2025-03-10", description: "Abbonamento Musica" }]);
  });
});

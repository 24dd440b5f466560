// A user's wallet in the real window: accounts and movements of each kind with their
// balances and the tax reserve, a credit card whose statement is paid from an account, an
// investment and the forecast, a subscription that books itself when its day comes (with the
// page's clock moved on), the wallet mood, and screenshots of every tab at both window sizes.
import assert from "node:assert/strict";
import { randomUUID } from "node:crypto";
import { describe, test } from "node:test";

import { eventually, startApp } from "./lib/app.mjs";
import { DB, clickText, noDialog, openSection, screenshots, select, setField } from "./lib/page.mjs";

const tag = randomUUID().slice(0, 6);
const BANK = `Conto ${tag}`;
const CARD = `Visa ${tag}`;

async function sql(app, kind, query, values = []) {
  const answer = await app.invoke(`plugin:sql|${kind}`, { db: DB, query, values });
  assert.ok(!answer.err, answer.err);
  return answer.ok;
}

// The value of an option of a labelled select whose text is given.
async function optionValue(app, label, text) {
  return app.script(
    `const dialogs = [...document.querySelectorAll("[role=dialog]")];
     const owner = [...dialogs[dialogs.length - 1].querySelectorAll("label")].find((el) => el.firstChild && el.firstChild.textContent.trim() === arguments[0]);
     const option = owner && [...owner.querySelectorAll("option")].find((o) => o.textContent.trim() === arguments[1]);
     return option ? option.value : null;`,
    label,
    text,
  );
}

async function menu(app, item) {
  await app.find(".wallet-topbar .app-overflow-menu__toggle").click();
  await clickText(app, ".app-overflow-menu__item", item);
}

async function save(app) {
  await clickText(app, "[role=dialog] button[type=submit]", "Salva");
  await noDialog(app);
}

const chipBalance = (app, name) =>
  app.script(
    `const chip = [...document.querySelectorAll(".wallet-chip")].find((el) => el.querySelector(".wallet-chip__name").textContent === arguments[0]);
     return chip ? chip.querySelector(".wallet-chip__balance").textContent.replace(/\\s/g, " ") : null;`,
    name,
  );

async function expectChip(app, name, amount) {
  await eventually(async () => (await chipBalance(app, name)) === amount, { message: `${name} to show ${amount}`, timeout: 15000 });
}

async function movement(app, { type, amount, account, target }) {
  await clickText(app, ".wallet-movement-list button", "Aggiungi movimento");
  await app.waitFor("[role=dialog] .wallet-type-switch");
  await clickText(app, "[role=dialog] .wallet-type-switch button", type);
  await setField(app, "Importo", amount);
  if (account) await setField(app, type === "Giroconto" ? "Dal conto" : "Conto", await optionValue(app, type === "Giroconto" ? "Dal conto" : "Conto", account));
  if (target) await setField(app, "Al conto", await optionValue(app, "Al conto", target));
  await save(app);
}


// The first start of a run creates the database first: its accounts may take a while.
const openWallet = (app) => openSection(app, "Portafoglio", ".wallet-page .wallet-chip", 60000);

describe("wallet", () => {
  test("an amount typed the Italian way: \"2.000\" is two thousand, \"80g\" is named and never saved", async () => {
    const app = await startApp();
    try {
      await app.driver.manage().window().setRect({ width: 1480, height: 920 });
      await openWallet(app);
      const description = `Mille ${tag}`;
      const stored = () => select(app, "SELECT amount FROM wallet_transactions WHERE description = $1", [description]);
      await clickText(app, ".wallet-movement-list button", "Aggiungi movimento");
      await app.waitFor("[role=dialog] .wallet-type-switch");
      await setField(app, "Descrizione", description);
      await setField(app, "Importo", "80g");
      await app.waitFor("[role=dialog] .number-problem");
      assert.equal(
        await app.script("return document.querySelector('[role=dialog] .number-problem').textContent"),
        "Importo: «80g» non è un numero. Scrivi solo cifre, con la virgola per i decimali (per esempio 2.000,50).",
      );
      await app.screenshot("wallet-amount-unreadable-1480x920");
      await clickText(app, "[role=dialog] button[type=submit]", "Salva");
      assert.equal(await app.script("return document.querySelectorAll('[role=dialog]').length"), 1);
      assert.deepEqual(await stored(), []);
      await setField(app, "Importo", "2.000");
      await save(app);
      assert.deepEqual(await stored(), [{ amount: 2000 }]);
      await eventually(async () => (await app.script("return document.querySelector('.wallet-movement-list')?.textContent ?? ''")).includes("2.000,00"), {
        message: "the movement of 2.000,00 € in the list",
      });
    } finally {
      // The movement went to the cash account, whose balance the next test follows.
      await sql(app, "execute", "DELETE FROM wallet_transactions WHERE description = $1", [`Mille ${tag}`]).catch(() => {});
      await app.stop();
    }
  });

  test("accounts, movements, the tax reserve, a card statement, an investment, the forecast and a subscription that books itself", async () => {
    let app = await startApp();
    try {
      await app.driver.manage().window().setRect({ width: 1480, height: 920 });
      await openWallet(app);

      await menu(app, "Nuovo conto");
      await setField(app, "Nome", BANK);
      await setField(app, "Saldo iniziale", "1000");
      await save(app);
      await expectChip(app, BANK, "1.000,00 €");

      await menu(app, "Nuovo conto");
      await setField(app, "Nome", CARD);
      await setField(app, "Tipo", "credit_card");
      await setField(app, "Plafond", "1500");
      await setField(app, "Conto di addebito", await optionValue(app, "Conto di addebito", BANK));
      await save(app);
      await expectChip(app, CARD, "0,00 €");

      await movement(app, { type: "Entrata", amount: "2500", account: BANK });
      await movement(app, { type: "Uscita", amount: "45,90", account: BANK });
      await movement(app, { type: "Giroconto", amount: "300", account: BANK, target: "Contanti" });
      await movement(app, { type: "Investimento", amount: "200", account: BANK });
      await expectChip(app, BANK, "2.954,10 €");
      await expectChip(app, "Contanti", "300,00 €");
      const [bank] = await select(app, "SELECT id FROM wallet_accounts WHERE name = $1", [BANK]);
      const stored = await select(app, "SELECT type, amount FROM wallet_transactions WHERE account_id = $1 ORDER BY amount", [bank.id]);
      assert.deepEqual(stored, [
        { type: "expense", amount: 45.9 },
        { type: "investment", amount: 200 },
        { type: "transfer", amount: 300 },
        { type: "income", amount: 2500 },
      ]);

      // The tax reserve: the account and salaries enabled, then an income with its tax portion.
      await menu(app, "Tasse");
      await clickText(app, "[role=dialog] .wallet-tax__account .wallet-switch span", BANK);
      await clickText(app, "[role=dialog] .wallet-switch span", "Stipendio");
      await clickText(app, "[role=dialog] button", "Salva");
      await noDialog(app);
      await clickText(app, ".wallet-movement-list button", "Aggiungi movimento");
      await clickText(app, "[role=dialog] .wallet-type-switch button", "Entrata");
      await setField(app, "Importo", "1000");
      await setField(app, "Conto", await optionValue(app, "Conto", BANK));
      await setField(app, "Di cui tasse", "250");
      await save(app);
      await expectChip(app, "Tasse", "250,00 €");
      await expectChip(app, BANK, "3.704,10 €");
      assert.equal(await app.script("return document.querySelector('.wallet-hero .eyebrow').textContent"), "Saldo disponibile");
      await screenshots(app, "wallet-overview");

      // Hidden balances: the total blurred more than the other amounts.
      await clickText(app, ".wallet-hero button", "Nascondi saldi");
      const blurs = await app.script(
        "return [getComputedStyle(document.querySelector('.wallet-balance--main')).filter, getComputedStyle(document.querySelector('.wallet-chip__balance')).filter]",
      );
      assert.deepEqual(blurs, ["blur(18px)", "blur(9px)"]);
      await clickText(app, ".wallet-hero button", "Mostra saldi");

      // A card statement: the card started three months ago; a purchase two months ago closes a
      // statement that is due by now, paid from the billing account.
      const now = new Date();
      const monthsAgo = (n) => new Date(now.getFullYear(), now.getMonth() - n, 1);
      const dateText = (d) => `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
      const [card] = await select(app, "SELECT id FROM wallet_accounts WHERE name = $1", [CARD]);
      await sql(app, "execute", "UPDATE wallet_credit_cards SET start_date = $2, created_at = $3 WHERE account_id = $1", [card.id, dateText(monthsAgo(3)), monthsAgo(3).toISOString()]);
      await app.find(".wallet-period__arrow").click();
      await app.find(".wallet-period__arrow").click();
      await movement(app, { type: "Uscita", amount: "120", account: CARD });
      await app.script("location.reload()");
      await eventually(async () => (await app.script("return document.querySelector('.wallet-page') === null")), { message: "the page to reload" });
      await openWallet(app);
      await app.waitFor(".wallet-statements", 20000);
      await clickText(app, ".wallet-statements button", "Registra addebito");
      await eventually(async () => (await app.script("return document.querySelector('.wallet-statements') === null")), { message: "the statement to be paid", timeout: 15000 });
      const payments = await select(app, "SELECT type, amount, account_id FROM wallet_transactions WHERE target_account_id = $1", [card.id]);
      assert.deepEqual(payments, [{ type: "transfer", amount: 120, account_id: bank.id }]);
      await expectChip(app, BANK, "3.584,10 €");
      await expectChip(app, CARD, "0,00 €");

      // The report tab.
      await clickText(app, ".wallet-tab", "Report");
      await app.waitFor(".wallet-report table");
      await screenshots(app, "wallet-report");

      // An investment with two valuations and its chart.
      await clickText(app, ".wallet-tab", "Investimenti");
      await menu(app, "Nuovo investimento");
      await setField(app, "Nome", "ETF Mondo");
      await setField(app, "Mese", dateText(monthsAgo(1)).slice(0, 7));
      await setField(app, "Valore iniziale", "1000");
      await setField(app, "Capitale investito iniziale", "1000");
      await save(app);
      await app.waitFor(".wallet-investment-detail");
      await clickText(app, ".wallet-investment-detail button", "Aggiungi aggiornamento");
      await setField(app, "Mese", dateText(now).slice(0, 7));
      await setField(app, "Valore totale", "1080");
      await save(app);
      await app.waitFor(".wallet-investment-detail .wallet-chart__line");
      const points = await app.script("return document.querySelectorAll('.wallet-investment-detail .wallet-chart__dot').length");
      assert.equal(points, 2);
      await screenshots(app, "wallet-investments");

      // The forecast with a monthly entry.
      await clickText(app, ".wallet-tab", "Previsionale");
      await menu(app, "Nuova previsione");
      await setField(app, "Importo", "800");
      await setField(app, "Conto", await optionValue(app, "Conto", BANK));
      await setField(app, "Frequenza", "monthly");
      await setField(app, "Descrizione", "Affitto");
      await save(app);
      await app.waitFor(".wallet-forecast-chart .wallet-chart__line");
      const rowCells = await app.script(
        `const row = [...document.querySelectorAll(".wallet-forecast-table tbody tr")].find((tr) => tr.querySelector("th").textContent === arguments[0]);
         return row ? row.querySelectorAll("td").length : 0;`,
        BANK,
      );
      assert.equal(rowCells, 13);
      await screenshots(app, "wallet-forecast");

      // The investments account on the overview, and the mood changing the wallet's header.
      await clickText(app, ".wallet-tab", "Panoramica");
      await expectChip(app, "Investimenti", "1.080,00 €");
      const hero = () => app.script("return getComputedStyle(document.querySelector('.wallet-hero')).backgroundImage");
      const before = await hero();
      // "Manage categories" opens the settings panel on the wallet's section.
      const walletSettings = '.settings-window .settings-section[data-settings-panel="wallet"]';
      const closeSettings = async () => {
        await app.find(".settings-window .modal-close").click();
        await noDialog(app);
      };
      await clickText(app, ".wallet-link", "Gestisci categorie");
      await app.waitFor(`${walletSettings} .wallet-category-manager`, 20000);
      await closeSettings();
      // The Mood menu item opens the same section; the mood chosen there recolours the header and is stored.
      await menu(app, "Mood");
      await app.waitFor(`${walletSettings} .wallet-moods`, 20000);
      await clickText(app, `${walletSettings} .wallet-mood`, "Verde");
      await eventually(async () => (await app.script("return document.documentElement.dataset.walletMood")) === "green", { message: "the green mood" });
      await app.screenshot("wallet-mood-settings");
      await closeSettings();
      assert.notEqual(await hero(), before);
      assert.match(await hero(), /47, 191, 127/);
      // The stored mood applies at start.
      await app.script("location.reload();");
      await eventually(async () => (await app.script("return document.querySelector('.wallet-page') === null")), { message: "the page to reload" });
      await openWallet(app);
      assert.equal(await app.script("return localStorage.getItem('kelvara.walletMood')"), "green");
      assert.equal(await app.script("return document.documentElement.dataset.walletMood"), "green");
      assert.match(await hero(), /47, 191, 127/);
      await screenshots(app, "wallet-mood-green");
    } finally {
      await app.stop();
    }

    // A subscription booked into the wallet, then its next renewal when the page's clock reaches it.
    app = await startApp();
    try {
      await app.driver.manage().window().setRect({ width: 1480, height: 920 });
      await openSection(app, "Abbonamenti", ".subscriptions-page");
      await clickText(app, ".subscriptions-list button", "Nuovo abbonamento");
      await setField(app, "Nome", `Musica ${tag}`);
      await setField(app, "Prezzo totale", "9,99");
      const account = await eventually(() => optionValue(app, "Conto del portafoglio", BANK), { message: "the wallet's accounts" });
      await setField(app, "Conto del portafoglio", account);
      await clickText(app, "[role=dialog] .wallet-switch span", "Aggiungi automaticamente le spese nel portafoglio");
      await save(app);
      const [subscription] = await select(app, "SELECT id, renewal_date FROM subscriptions WHERE name = $1", [`Musica ${tag}`]);
      const charges = () => select(app, "SELECT date, amount FROM wallet_transactions WHERE id LIKE $1 ORDER BY date", [`subscription:${subscription.id}:%`]);
      await eventually(async () => (await charges()).length === 1, { message: "today's charge", timeout: 15000 });
      await screenshots(app, "subscriptions");

      const [year, month, day] = subscription.renewal_date.split("-").map(Number);
      const next = new Date(year, month, Math.min(day, new Date(year, month + 1, 0).getDate()), 10, 0, 0);
      await app.script(
        `const RealDate = Date;
         const shift = arguments[0] - RealDate.now();
         class ShiftedDate extends RealDate {
           constructor(...args) { if (args.length === 0) super(RealDate.now() + shift); else super(...args); }
           static now() { return RealDate.now() + shift; }
         }
         window.Date = ShiftedDate;
         window.dispatchEvent(new Event("focus"));`,
        next.getTime(),
      );
      await eventually(async () => (await charges()).length === 2, { message: "the next renewal's charge", timeout: 20000 });
      const booked = await charges();
      assert.deepEqual(booked.map((row) => row.amount), [9.99, 9.99]);
      assert.equal(booked[1].date, dateOf(next));
      await app.script(`window.dispatchEvent(new Event("focus")); document.dispatchEvent(new Event("visibilitychange"));`);
      await new Promise((resolve) => setTimeout(resolve, 1500));
      assert.equal((await charges()).length, 2);
    } finally {
      await app.stop();
    }
  });
});

function dateOf(date) {
  return `${date.getFullYear()}-${String(date.getMonth() + 1).padStart(2, "0")}-${String(date.getDate()).padStart(2, "0")}`;
}

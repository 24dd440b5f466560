// The wallet's repositories on real databases through the real host: seeds, movements with
// their tax portions, balances to the cent, card statements and their payment, accounts,
// categories, investments and the forecast, and batches that hold together.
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
  page = await openWalletPage("Portafoglio");
});
afterAll(async () => {
  removeLocalStorage();
  await host.stop();
});

const rows = <T = Record<string, unknown>>(query: string, values: unknown[] = []) => page.db.select<T>(query, values as never);

async function account(name: string, fields: Partial<Parameters<WalletPage["wallet"]["saveWalletAccount"]>[0]> = {}) {
  return page.wallet.saveWalletAccount({ name, balance: 0, type: "bank", isLiquid: true, includeInTotals: true, ...fields });
}

describe("seeds and loading", () => {
  it("gives a new profile the cash account and the nine categories once, again after every account is gone", async () => {
    const fresh = await openWalletPage("Nuovo");
    const data = await fresh.wallet.loadWalletData();
    expect(data.accounts.map((a) => [a.id, a.name, a.icon, a.color, a.type, a.isLiquid, a.includeInTotals])).toEqual([
      ["cash-default", "Contanti", "cash", "#6B7280", "cash", true, true],
    ]);
    expect(data.categories.map((c) => [c.id.slice(-3), c.name, c.type, c.position, c.color, c.custom])).toEqual([
      ["401", "Spesa", "expense", 0, "#8ad8a8", false],
      ["402", "Casa", "expense", 1, "#f0c66a", false],
      ["403", "Trasporti", "expense", 2, "#ef8f73", false],
      ["404", "Svago", "expense", 3, "#6fb9ff", false],
      ["405", "Bollette", "expense", 4, "#a990ff", false],
      ["406", "Salute", "expense", 5, "#f179a8", false],
      ["421", "Stipendio", "income", 0, "#6fb9ff", false],
      ["422", "Extra", "income", 1, "#a990ff", false],
      ["423", "Rimborsi", "income", 2, "#f179a8", false],
    ]);
    await fresh.wallet.deleteWalletAccount("cash-default");
    await fresh.wallet.deleteWalletCategory(data.categories[0].id);
    const again = await openWalletPage("Nuovo", fresh.storage);
    const reloaded = await again.wallet.loadWalletData();
    expect(reloaded.accounts.map((a) => a.id)).toEqual(["cash-default"]);
    expect(reloaded.categories).toHaveLength(8);
  });

  it("never loads a stored row of the synthetic investments account, and normalises unknown values", async () => {
    const now = new Date().toISOString();
    for (const id of ["__wallet-investments-account", "__investments__"]) {
      await page.db.execute("INSERT INTO wallet_accounts (id, name, created_at, updated_at) VALUES ($1, 'x', $2, $2)", [id, now]);
    }
    await page.db.execute("INSERT INTO wallet_accounts (id, name, type, created_at, updated_at) VALUES ('odd', 'Odd', 'crypto', $1, $1)", [now]);
    await page.db.execute(
      "INSERT INTO wallet_transactions (id, type, amount, account_id, date, tags, created_at, updated_at) VALUES ('odd-t', 'gift', 3, 'odd', '2025-01-01', '[\" a \", \"\", 5, \"b\"]', $1, $1)",
      [now],
    );
    const data = await page.wallet.loadWalletData();
    expect(data.accounts.some((a) => a.id.startsWith("__"))).toBe(false);
    expect(data.accounts.find((a) => a.id === "odd")?.type).toBe("cash");
    expect(data.transactions.find((t) => t.id === "odd-t")).toMatchObject({ type: "expense", tags: ["a", "b"] });
    await page.wallet.deleteWalletAccount("odd");
  });
});

describe("movements, balances and the tax reserve", () => {
  it("stores a mixed month and gives balances and the reserve to the cent", async () => {
    const bank = await account("Banca tasse", { balance: 1250.35 });
    const savings = await account("Risparmi tasse", { balance: 0.1, type: "savings" });
    await page.wallet.saveWalletTaxSettings([
      { id: "settings", value: { includeInTotal: false } },
      { id: `account:${bank}`, value: { enabled: true, openingReserve: 100.005 } },
      { id: `account:${savings}`, value: { enabled: true } },
      { id: "category:00000000-0000-4000-8000-000000000421", value: { enabled: true } },
      { id: "category:00000000-0000-4000-8000-000000000405", value: { enabled: true } },
    ]);
    const salary = "00000000-0000-4000-8000-000000000421";
    const bills = "00000000-0000-4000-8000-000000000405";
    await page.wallet.saveWalletTransaction({ type: "income", amount: 2345.67, accountId: bank, categoryId: salary, date: "2025-03-01", taxAmount: 703.7, tags: [" lavoro ", ""] });
    await page.wallet.saveWalletTransaction({ type: "expense", amount: 0.1, accountId: bank, categoryId: bills, date: "2025-03-02", taxAmount: 0.1 });
    await page.wallet.saveWalletTransaction({ type: "expense", amount: 0.2, accountId: bank, categoryId: bills, date: "2025-03-02", excludedFromAnalytics: true });
    await page.wallet.saveWalletTransaction({ type: "transfer", amount: 400.4, accountId: bank, targetAccountId: savings, categoryId: bills, date: "2025-03-03", taxAmount: 250.25, excludedFromAnalytics: true });
    await page.wallet.saveWalletTransaction({ type: "investment", amount: 99.99, accountId: bank, categoryId: bills, date: "2025-03-04" });
    await page.wallet.saveWalletTransaction({ type: "expense", amount: 33.33, accountId: savings, categoryId: bills, date: "2099-01-01", taxAmount: 10 });

    const stored = await rows("SELECT type, amount, target_account_id, category_id, tags, excluded_from_analytics FROM wallet_transactions WHERE account_id = $1 ORDER BY date, amount", [bank]);
    expect(stored).toEqual([
      { type: "income", amount: 2345.67, target_account_id: null, category_id: salary, tags: '["lavoro"]', excluded_from_analytics: 0 },
      { type: "expense", amount: 0.1, target_account_id: null, category_id: bills, tags: "[]", excluded_from_analytics: 0 },
      { type: "expense", amount: 0.2, target_account_id: null, category_id: bills, tags: "[]", excluded_from_analytics: 1 },
      { type: "transfer", amount: 400.4, target_account_id: savings, category_id: null, tags: "[]", excluded_from_analytics: 0 },
      { type: "investment", amount: 99.99, target_account_id: null, category_id: null, tags: "[]", excluded_from_analytics: 0 },
    ]);

    const data = await page.wallet.loadWalletData();
    const { accountBalances } = page.rules.money;
    const balances = accountBalances(data.accounts, data.transactions);
    expect(balances.get(bank)?.toFixed(2)).toBe("3095.33");
    expect(balances.get(savings)?.toFixed(2)).toBe("367.17");
    expect(accountBalances(data.accounts, data.transactions, "2025-12-31").get(savings)?.toFixed(2)).toBe("400.50");
    expect((await page.wallet.computeAccountBalance(page.db, bank)).toFixed(2)).toBe("3095.33");

    const reserve = page.rules.tax.buildTaxReserve(data.accounts, data.transactions, data.taxRecords);
    expect([reserve.reserve(bank), reserve.reserve(savings)]).toEqual([553.36, 240.25]);
    expect(reserve.totalDeduction(data.accounts.filter((a) => a.id === bank || a.id === savings))).toBe(793.61);
    const today = page.rules.tax.buildTaxReserve(data.accounts, data.transactions, data.taxRecords, "2025-12-31");
    expect(today.reserve(savings)).toBe(250.25);
  });

  it.each([
    ["a movement on the investments account", { accountId: "__wallet-investments-account" }, "The virtual investments account cannot be used for wallet movements."],
    ["a transfer to itself", { type: "transfer", targetAccountId: "cash-default" }, "A transfer requires a different destination account."],
    ["a transfer to no account", { type: "transfer", targetAccountId: null }, "A transfer requires a different destination account."],
    ["a negative tax portion", { taxAmount: -1 }, "Invalid tax portion"],
    ["a tax portion above the amount", { taxAmount: 11 }, "Invalid tax portion"],
    ["a tax portion without a tax field", { taxAmount: 5 }, "Invalid tax allocation"],
  ])("refuses %s and stores nothing", async (_case, fields, message) => {
    const before = await rows("SELECT COUNT(*) AS n FROM wallet_transactions");
    const input = { type: "expense", amount: 10, accountId: "cash-default", date: "2025-03-01", ...fields };
    await expect(page.wallet.saveWalletTransaction(input)).rejects.toThrow(message);
    expect(await rows("SELECT COUNT(*) AS n FROM wallet_transactions")).toEqual(before);
  });

  it("writes a tax record of 0 only over an earlier one, and a type change leaves it without effect", async () => {
    const bank = await account("Banca zero");
    await page.wallet.saveWalletTaxSettings([{ id: `account:${bank}`, value: { enabled: true } }, { id: "category:00000000-0000-4000-8000-000000000422", value: { enabled: true } }]);
    const extra = "00000000-0000-4000-8000-000000000422";
    const none = await page.wallet.saveWalletTransaction({ type: "income", amount: 100, accountId: bank, categoryId: extra, date: "2025-03-01", taxAmount: 0 });
    expect(await rows("SELECT id FROM wallet_tax_records WHERE id = $1", [`transaction:${none}`])).toEqual([]);
    const some = await page.wallet.saveWalletTransaction({ type: "income", amount: 100, accountId: bank, categoryId: extra, date: "2025-03-01", taxAmount: 30 });
    await page.wallet.saveWalletTransaction({ id: some, type: "income", amount: 100, accountId: bank, categoryId: extra, date: "2025-03-01", taxAmount: 0 });
    expect(await rows("SELECT payload FROM wallet_tax_records WHERE id = $1", [`transaction:${some}`])).toEqual([{ payload: '{"amount":0,"transactionType":"income"}' }]);
    await page.wallet.saveWalletTransaction({ id: some, type: "income", amount: 100, accountId: bank, categoryId: extra, date: "2025-03-01", taxAmount: 40 });
    await page.wallet.saveWalletTransaction({ id: some, type: "expense", amount: 100, accountId: bank, categoryId: extra, date: "2025-03-01" });
    const data = await page.wallet.loadWalletData();
    expect(data.taxRecords.find((r) => r.id === `transaction:${some}`)?.payload).toBe('{"amount":40,"transactionType":"income"}');
    expect(page.rules.tax.buildTaxReserve(data.accounts, data.transactions, data.taxRecords).reserve(bank)).toBe(0);
  });

  it("deletes a movement with its tax record and records both deletions", async () => {
    const bank = await account("Banca cancella");
    await page.wallet.saveWalletTaxSettings([{ id: `account:${bank}`, value: { enabled: true } }]);
    const id = await page.wallet.saveWalletTransaction({ type: "income", amount: 100, accountId: bank, categoryId: "00000000-0000-4000-8000-000000000421", date: "2025-03-01" });
    await page.db.execute("INSERT INTO wallet_tax_records (id, payload, updated_at) VALUES ($1, '{}', 'x')", [`transaction:${id}`]);
    await page.wallet.deleteWalletTransaction(id);
    expect(await rows("SELECT id FROM wallet_transactions WHERE id = $1", [id])).toEqual([]);
    expect(await rows("SELECT id FROM wallet_tax_records WHERE id = $1", [`transaction:${id}`])).toEqual([]);
    expect(await deletionRecords(page.db, "wallet_transactions")).toContain(id);
    expect(await deletionRecords(page.db, "wallet_tax_records")).toContain(`transaction:${id}`);
  });

  it("refuses tax settings of another kind or with a bad opening reserve, storing none of the list", async () => {
    const before = await rows("SELECT id, payload FROM wallet_tax_records ORDER BY id");
    await expect(page.wallet.saveWalletTaxSettings([{ id: "settings", value: { showFund: false } }, { id: "transaction:x", value: { amount: 1 } }])).rejects.toThrow(
      "Invalid tax configuration",
    );
    await expect(page.wallet.saveWalletTaxSettings([{ id: "account:x", value: { enabled: true, openingReserve: -1 } }])).rejects.toThrow("Invalid opening reserve");
    expect(await rows("SELECT id, payload FROM wallet_tax_records ORDER BY id")).toEqual(before);
  });
});

describe("batches", () => {
  it("undo the statements before a failing one", async () => {
    await expect(
      page.wallet.runWalletBatch(page.db, [
        { query: "INSERT INTO wallet_categories (id, name, type, created_at, updated_at) VALUES ('batch-1', 'Uno', 'expense', 'x', 'x')", values: [] },
        { query: "INSERT INTO wallet_categories (id, name, type, created_at, updated_at) VALUES ('batch-2', NULL, 'expense', 'x', 'x')", values: [] },
      ]),
    ).rejects.toMatch(/NOT NULL/);
    expect(await rows("SELECT id FROM wallet_categories WHERE id LIKE 'batch-%'")).toEqual([]);
  });

  it("store a movement only together with its tax portion", async () => {
    const bank = await account("Banca atomica");
    await page.wallet.saveWalletTaxSettings([{ id: `account:${bank}`, value: { enabled: true } }, { id: "category:00000000-0000-4000-8000-000000000423", value: { enabled: true } }]);
    await page.db.execute("CREATE TRIGGER no_tax_records BEFORE INSERT ON wallet_tax_records BEGIN SELECT RAISE(ABORT, 'no tax'); END");
    try {
      await expect(
        page.wallet.saveWalletTransaction({ type: "income", amount: 10, accountId: bank, categoryId: "00000000-0000-4000-8000-000000000423", date: "2025-03-01", taxAmount: 3 }),
      ).rejects.toMatch("no tax");
    } finally {
      await page.db.execute("DROP TRIGGER no_tax_records");
    }
    expect(await rows("SELECT id FROM wallet_transactions WHERE account_id = $1", [bank])).toEqual([]);
  });
});

describe("accounts and categories", () => {
  it("stores card settings by their rules, and the opening balance and start date only once", async () => {
    const billing = await account("Conto carta");
    const card = await account("Carta vecchia", { balance: 100 });
    await page.wallet.saveWalletTransaction({ type: "expense", amount: 350.5, accountId: card, date: "2025-01-05" });
    await page.wallet.saveWalletAccount({
      id: card,
      name: "  Carta  ",
      balance: 100,
      type: "card",
      icon: "card",
      isLiquid: false,
      includeInTotals: true,
      creditCard: { creditLimit: -5, billingAccountId: card, statementClosingDay: 0, paymentDueDay: null, paymentDueMonthOffset: 5, monthlyBudget: 0 },
    });
    const [first] = await rows("SELECT * FROM wallet_credit_cards WHERE account_id = $1", [card]);
    expect(first).toMatchObject({ credit_limit: 0, billing_account_id: null, statement_closing_day: 31, payment_due_day: 15, payment_due_month_offset: 2, monthly_budget: null, opening_balance: -250.5 });
    expect(first.start_date).toBe(String(first.created_at).slice(0, 10));
    await page.wallet.saveWalletTransaction({ type: "expense", amount: 10, accountId: card, date: "2025-02-05" });
    await page.wallet.saveWalletAccount({
      id: card,
      name: "Carta",
      balance: 500,
      type: "card",
      isLiquid: false,
      includeInTotals: true,
      creditCard: { creditLimit: 2000, billingAccountId: billing, statementClosingDay: 15.7, paymentDueDay: 40, paymentDueMonthOffset: 0, monthlyBudget: 300 },
    });
    const [second] = await rows("SELECT * FROM wallet_credit_cards WHERE account_id = $1", [card]);
    expect(second).toMatchObject({ credit_limit: 2000, billing_account_id: billing, statement_closing_day: 15, payment_due_day: 31, payment_due_month_offset: 0, monthly_budget: 300 });
    expect([second.opening_balance, second.start_date, second.created_at]).toEqual([first.opening_balance, first.start_date, first.created_at]);
    expect(await rows("SELECT name FROM wallet_accounts WHERE id = $1", [card])).toEqual([{ name: "Carta" }]);
  });

  it("removes card settings with their statements and records both", async () => {
    const card = await account("Carta via", { type: "card", creditCard: { creditLimit: 100, billingAccountId: null } });
    await page.db.execute(
      "INSERT INTO wallet_credit_card_statements (id, card_account_id, period_start, period_end, due_date, amount, created_at, updated_at) VALUES ($1, $2, '2025-01-01', '2025-01-31', '2025-02-15', 5, 'x', 'x')",
      [`ccstmt:${card}:2025-01-31`, card],
    );
    await page.wallet.saveWalletAccount({ id: card, name: "Ora banca", balance: 0, type: "bank", isLiquid: true, includeInTotals: true, creditCard: null });
    expect(await rows("SELECT account_id FROM wallet_credit_cards WHERE account_id = $1", [card])).toEqual([]);
    expect(await rows("SELECT id FROM wallet_credit_card_statements WHERE card_account_id = $1", [card])).toEqual([]);
    expect(await deletionRecords(page.db, "wallet_credit_card_statements")).toContain(`ccstmt:${card}:2025-01-31`);
    expect(await deletionRecords(page.db, "wallet_credit_cards")).toContain(card);
  });

  it("deletes an account with what goes with it, keeping transfers made into it without a destination", async () => {
    const doomed = await account("Da eliminare");
    const other = await account("Resta");
    await page.wallet.saveWalletTaxSettings([{ id: `account:${doomed}`, value: { enabled: true } }]);
    const own = await page.wallet.saveWalletTransaction({ type: "income", amount: 50, accountId: doomed, date: "2025-03-01" });
    await page.db.execute("INSERT INTO wallet_tax_records (id, payload, updated_at) VALUES ($1, '{}', 'x')", [`transaction:${own}`]);
    const into = await page.wallet.saveWalletTransaction({ type: "transfer", amount: 20, accountId: other, targetAccountId: doomed, date: "2025-03-02" });
    const entry = await page.wallet.saveForecastEntry({ type: "expense", amount: 5, accountId: doomed, startDate: "2025-03-01", frequency: "monthly" });
    await page.wallet.deleteWalletAccount(doomed);
    expect(await rows("SELECT id, target_account_id FROM wallet_transactions WHERE id IN ($1, $2)", [own, into])).toEqual([{ id: into, target_account_id: null }]);
    expect(await rows("SELECT id FROM wallet_forecast_entries WHERE id = $1", [entry])).toEqual([]);
    expect(await rows("SELECT id FROM wallet_tax_records WHERE id IN ($1, $2)", [`account:${doomed}`, `transaction:${own}`])).toEqual([]);
    for (const [table, id] of [
      ["wallet_accounts", doomed],
      ["wallet_transactions", own],
      ["wallet_forecast_entries", entry],
      ["wallet_tax_records", `account:${doomed}`],
      ["wallet_tax_records", `transaction:${own}`],
    ]) {
      expect(await deletionRecords(page.db, table)).toContain(id);
    }
    expect(await deletionRecords(page.db, "wallet_transactions")).not.toContain(into);
  });

  it("places new categories last in their type, keeps an edited one's place and marks it custom", async () => {
    const id = await page.wallet.saveWalletCategory({ name: "  ", type: "income", color: "" });
    expect(await rows("SELECT name, type, color, custom, position FROM wallet_categories WHERE id = $1", [id])).toEqual([
      { name: "Categoria", type: "income", color: "#8ad8a8", custom: 1, position: 3 },
    ]);
    const groceries = "00000000-0000-4000-8000-000000000401";
    await page.wallet.saveWalletCategory({ id: groceries, name: "Supermercato", type: "expense", color: "#123456" });
    expect(await rows("SELECT name, custom, position FROM wallet_categories WHERE id = $1", [groceries])).toEqual([{ name: "Supermercato", custom: 1, position: 0 }]);
  });

  it("never deletes a category named Altro nor its tax record; another one leaves its movements without category", async () => {
    const altro = await page.wallet.saveWalletCategory({ name: "Altro", type: "expense" });
    const gone = await page.wallet.saveWalletCategory({ name: "Passeggera", type: "expense" });
    await page.wallet.saveWalletTaxSettings([{ id: `category:${altro}`, value: { enabled: true } }, { id: `category:${gone}`, value: { enabled: true } }]);
    const movement = await page.wallet.saveWalletTransaction({ type: "expense", amount: 1, accountId: "cash-default", categoryId: gone, date: "2025-03-01" });
    await page.wallet.deleteWalletCategory(altro);
    await page.wallet.deleteWalletCategory(gone);
    expect(await rows("SELECT id FROM wallet_categories WHERE id IN ($1, $2)", [altro, gone])).toEqual([{ id: altro }]);
    expect(await rows("SELECT id FROM wallet_tax_records WHERE id IN ($1, $2)", [`category:${altro}`, `category:${gone}`])).toEqual([{ id: `category:${altro}` }]);
    expect(await deletionRecords(page.db, "wallet_categories")).not.toContain(altro);
    expect(await deletionRecords(page.db, "wallet_tax_records")).toContain(`category:${gone}`);
    expect(await rows("SELECT category_id FROM wallet_transactions WHERE id = $1", [movement])).toEqual([{ category_id: null }]);
  });
});

describe("card statements", () => {
  it("stores a closed period once and books its payment once, however often either runs", async () => {
    const bank = await account("Banca addebiti", { balance: 1000 });
    const card = await account("Carta addebiti", { type: "card", creditCard: { creditLimit: 1500, billingAccountId: bank, statementClosingDay: 31, paymentDueDay: 15, paymentDueMonthOffset: 1 } });
    await page.db.execute("UPDATE wallet_credit_cards SET start_date = '2025-01-01', created_at = '2025-01-01T00:00:00.000Z' WHERE account_id = $1", [card]);
    const purchase = await page.wallet.saveWalletTransaction({ type: "expense", amount: 120.4, accountId: card, date: "2025-01-20" });
    await page.wallet.saveWalletTransaction({ type: "income", amount: 20.15, accountId: card, date: "2025-01-25" });
    await page.wallet.loadWalletData("2025-02-10");
    await page.wallet.loadWalletData("2025-02-11");
    const statementId = `ccstmt:${card}:2025-01-31`;
    const statements = await rows("SELECT id, period_start, period_end, due_date, amount, status, billing_account_id FROM wallet_credit_card_statements WHERE card_account_id = $1", [card]);
    expect(statements).toEqual([
      { id: statementId, period_start: "2025-01-01", period_end: "2025-01-31", due_date: "2025-02-15", amount: 100.25, status: "closed", billing_account_id: bank },
    ]);

    await page.wallet.payCreditCardStatement(statementId, "Addebito carta", "2025-02-14");
    expect(await rows("SELECT status FROM wallet_credit_card_statements WHERE id = $1", [statementId])).toEqual([{ status: "closed" }]);

    await Promise.all([page.wallet.payCreditCardStatement(statementId, "Addebito carta", "2025-02-15"), page.wallet.payCreditCardStatement(statementId, "Addebito carta", "2025-02-15")]);
    await page.wallet.payCreditCardStatement(statementId, "Addebito carta", "2025-02-20");
    const payments = await rows("SELECT id, type, amount, account_id, target_account_id, date, description FROM wallet_transactions WHERE target_account_id = $1", [card]);
    expect(payments).toEqual([
      { id: `ccpay:${statementId}`, type: "transfer", amount: 100.25, account_id: bank, target_account_id: card, date: "2025-02-15", description: "Addebito carta Carta addebiti" },
    ]);
    expect(await rows("SELECT status, payment_transaction_id FROM wallet_credit_card_statements WHERE id = $1", [statementId])).toEqual([
      { status: "paid", payment_transaction_id: `ccpay:${statementId}` },
    ]);

    await page.wallet.deleteWalletTransaction(purchase);
    await page.wallet.loadWalletData("2025-02-21");
    expect(await rows("SELECT amount, status FROM wallet_credit_card_statements WHERE id = $1", [statementId])).toEqual([{ amount: 100.25, status: "paid" }]);

    await page.wallet.deleteWalletTransaction(`ccpay:${statementId}`);
    expect(await rows("SELECT status, payment_transaction_id FROM wallet_credit_card_statements WHERE id = $1", [statementId])).toEqual([
      { status: "closed", payment_transaction_id: null },
    ]);
    // A closed statement follows its movements again: the refund alone leaves nothing above 0.004, so it stays as stored.
    await page.wallet.loadWalletData("2025-02-22");
    expect(await rows("SELECT amount FROM wallet_credit_card_statements WHERE id = $1", [statementId])).toEqual([{ amount: 100.25 }]);
  });

  it("updates a closed statement's amount when its movements change", async () => {
    const bank = await account("Banca aggiorna");
    const card = await account("Carta aggiorna", { type: "card", creditCard: { creditLimit: 500, billingAccountId: bank } });
    await page.db.execute("UPDATE wallet_credit_cards SET start_date = '2025-01-01', created_at = '2025-01-01T00:00:00.000Z' WHERE account_id = $1", [card]);
    await page.wallet.saveWalletTransaction({ type: "expense", amount: 40, accountId: card, date: "2025-01-10" });
    await page.wallet.loadWalletData("2025-02-02");
    await page.wallet.saveWalletTransaction({ type: "expense", amount: 2.5, accountId: card, date: "2025-01-11" });
    await page.wallet.loadWalletData("2025-02-03");
    expect(await rows("SELECT amount, status FROM wallet_credit_card_statements WHERE card_account_id = $1", [card])).toEqual([{ amount: 42.5, status: "closed" }]);
  });
});

describe("investments and the forecast", () => {
  it("stores valuations under a readable month and marks the investment updated; deleting it records its valuations", async () => {
    const id = await page.wallet.saveWalletInvestment({ name: " ", type: "nothing", currency: "JPY", targetAmount: -3 });
    expect(await rows("SELECT name, type, currency, target_amount FROM wallet_investments WHERE id = $1", [id])).toEqual([
      { name: "Investimento", type: "other", currency: "EUR", target_amount: 0 },
    ]);
    const [{ updated_at: before }] = await rows<{ updated_at: string }>("SELECT updated_at FROM wallet_investments WHERE id = $1", [id]);
    const snapshot = await page.wallet.saveInvestmentSnapshot({ investmentId: id, referenceMonth: "2025-3", totalValue: 100, contributions: -5, withdrawals: Number.NaN });
    const [stored] = await rows("SELECT reference_month, total_value, contributions, withdrawals FROM wallet_investment_snapshots WHERE id = $1", [snapshot]);
    expect(stored).toEqual({ reference_month: new Date().toISOString().slice(0, 7), total_value: 100, contributions: 0, withdrawals: 0 });
    const [{ updated_at: after }] = await rows<{ updated_at: string }>("SELECT updated_at FROM wallet_investments WHERE id = $1", [id]);
    expect(after > before).toBe(true);
    await page.wallet.deleteWalletInvestment(id);
    expect(await rows("SELECT id FROM wallet_investment_snapshots WHERE id = $1", [snapshot])).toEqual([]);
    expect(await deletionRecords(page.db, "wallet_investment_snapshots")).toContain(snapshot);
  });

  it("creates a new investment and its first valuation together: a failed valuation leaves no investment behind", async () => {
    const input = { name: "ETF mondo", type: "stock_etf", createdOn: "2025-04-01" };
    const first = { month: "2025-04", value: 1050.5, invested: 1000 };
    const count = async () => (await rows<{ n: number }>("SELECT COUNT(*) AS n FROM wallet_investments WHERE name = 'ETF mondo'"))[0].n;
    await page.db.execute("CREATE TRIGGER no_snapshots BEFORE INSERT ON wallet_investment_snapshots BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    try {
      await expect(page.wallet.createWalletInvestment(input, first)).rejects.toMatch("disk full");
    } finally {
      await page.db.execute("DROP TRIGGER no_snapshots");
    }
    expect(await count()).toBe(0);
    const id = await page.wallet.createWalletInvestment(input, first);
    expect(await count()).toBe(1);
    expect(await rows("SELECT reference_month, total_value, contributions, withdrawals, notes, source FROM wallet_investment_snapshots WHERE investment_id = $1", [id])).toEqual([
      { reference_month: "2025-04", total_value: 1050.5, contributions: 1000, withdrawals: 0, notes: "Valore iniziale", source: "manual" },
    ]);
  });

  it("confirms a planned occurrence into one movement, also when confirmed again after a failure", async () => {
    const bank = await account("Banca conferme", { balance: 500 });
    const entryId = await page.wallet.saveForecastEntry({ type: "expense", amount: 75.5, accountId: bank, startDate: "2025-01-05", frequency: "once", endDate: "2025-09-01", description: " Assicurazione " });
    expect(await rows("SELECT end_date, description, confirmed_dates FROM wallet_forecast_entries WHERE id = $1", [entryId])).toEqual([
      { end_date: null, description: "Assicurazione", confirmed_dates: "[]" },
    ]);
    let entry = (await page.wallet.loadWalletData()).forecastEntries.find((e) => e.id === entryId)!;
    await page.db.execute("CREATE TRIGGER no_entry_updates BEFORE UPDATE ON wallet_forecast_entries BEGIN SELECT RAISE(ABORT, 'busy'); END");
    try {
      await expect(page.wallet.confirmForecastOccurrence(entry, "2025-01-05")).rejects.toMatch("busy");
    } finally {
      await page.db.execute("DROP TRIGGER no_entry_updates");
    }
    expect(await rows("SELECT id FROM wallet_transactions WHERE account_id = $1", [bank])).toEqual([]);
    await page.wallet.confirmForecastOccurrence(entry, "2025-01-05");
    await page.wallet.confirmForecastOccurrence(entry, "2025-01-05");
    expect(await rows("SELECT id, type, amount, date, description FROM wallet_transactions WHERE account_id = $1", [bank])).toEqual([
      { id: `forecast:${entryId}:2025-01-05`, type: "expense", amount: 75.5, date: "2025-01-05", description: "Assicurazione" },
    ]);
    const data = await page.wallet.loadWalletData();
    entry = data.forecastEntries.find((e) => e.id === entryId)!;
    expect(entry.confirmedDates).toEqual(["2025-01-05"]);
    const occurrences = page.rules.forecast.forecastOccurrences({
      entries: [entry],
      subscriptions: [],
      includeSubscriptions: true,
      creditCards: [],
      creditCardStatements: [],
      transactions: data.transactions,
      today: "2025-02-01",
    });
    expect(occurrences.map((o) => [o.date, o.isConfirmed])).toEqual([["2025-01-05", true]]);
  });

  it("projects twelve months of balances from stored entries and movements", async () => {
    const bank = await account("Banca previsione", { balance: 1000 });
    await page.wallet.saveForecastEntry({ type: "income", amount: 1500, accountId: bank, startDate: "2025-01-27", frequency: "monthly", description: "Stipendio" });
    await page.wallet.saveForecastEntry({ type: "expense", amount: 600, accountId: bank, startDate: "2025-02-01", frequency: "quarterly", endDate: "2025-12-31", description: "Affitto" });
    await page.wallet.saveWalletTransaction({ type: "expense", amount: 200, accountId: bank, date: "2025-03-10" });
    const data = await page.wallet.loadWalletData();
    const mine = data.accounts.filter((a) => a.id === bank);
    const { forecastOccurrences, forecastProjection } = page.rules.forecast;
    const occurrences = forecastOccurrences({
      entries: data.forecastEntries.filter((e) => e.accountId === bank),
      subscriptions: [],
      includeSubscriptions: true,
      creditCards: [],
      creditCardStatements: [],
      transactions: data.transactions,
      today: "2025-03-15",
    });
    const projection = forecastProjection({
      taxRecords: [],
      accounts: mine,
      transactions: data.transactions,
      occurrences,
      today: "2025-03-15",
      accountName: (a) => a.name,
      constantRows: [],
      creditCardAccountIds: new Set(),
    });
    expect(projection.months.map((m) => m.month)).toEqual(["2025-03", "2025-04", "2025-05", "2025-06", "2025-07", "2025-08", "2025-09", "2025-10", "2025-11", "2025-12", "2026-01", "2026-02"]);
    // Today counts only movements; March's end adds the unconfirmed salaries of January to March and February's rent.
    expect(projection.totalCurrent).toBe(800);
    expect(projection.totals.slice(0, 6)).toEqual([4700, 6200, 7100, 8600, 10100, 11000]);
  });
});

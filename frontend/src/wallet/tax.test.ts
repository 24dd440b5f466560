import { describe, expect, it } from "vitest";
import { buildTaxReserve, parseTaxPayload, taxFieldState, type TaxFieldForm } from "./tax";
import { taxRecord, testAccount, testMovement } from "./testing";
import type { TaxRecord } from "./types";

const accounts = [testAccount("bank"), testAccount("savings"), testAccount("cash", { includeInTotals: false })];
const enabled = (id: string, openingReserve?: number) => taxRecord(`account:${id}`, { enabled: true, ...(openingReserve !== undefined ? { openingReserve } : {}) });
const portion = (transactionId: string, amount: number, transactionType: string) => taxRecord(`transaction:${transactionId}`, { amount, transactionType });

describe("parseTaxPayload", () => {
  it.each([
    ["an object", '{"enabled":true,"openingReserve":12.5}', { enabled: true, openingReserve: 12.5 }],
    ["unreadable JSON", "{enabled", {}],
    ["an array", "[1]", {}],
    ["a text flag", '{"enabled":"yes"}', {}],
    ["a text amount", '{"amount":"5","transactionType":"income"}', {}],
    ["a numeric type", '{"amount":5,"transactionType":3}', {}],
    ["a flag that is null", '{"showFund":null}', {}],
    ["JSON null", "null", {}],
    ["a JSON number", "5", {}],
    ["a JSON text", '"enabled"', {}],
    ["an object already read", { enabled: true, amount: 5 }, { enabled: true, amount: 5 }],
    ["an object with an endless amount", { amount: Number.POSITIVE_INFINITY }, {}],
  ])("reads %s", (_case, payload, expected) => {
    expect(parseTaxPayload(payload)).toEqual(expected);
  });
});

describe("tax reserve", () => {
  it("is inactive with no enabled account, whatever records exist", () => {
    const income = testMovement({ type: "income", amount: 1000 });
    const reserve = buildTaxReserve(accounts, [income], [taxRecord("account:bank", { enabled: false, openingReserve: 50 }), portion(income.id, 300, "income")]);
    expect(reserve.isActive).toBe(false);
    expect(reserve.reserve("bank")).toBe(0);
    expect(reserve.displayedBalance(700, "bank")).toBe(700);
    expect(reserve.totalDeduction(accounts)).toBe(0);
  });

  it("adds income portions, takes expense portions, and reads disabled accounts as 0", () => {
    const income = testMovement({ type: "income", amount: 1000, date: "2025-03-01" });
    const expense = testMovement({ type: "expense", amount: 100, date: "2025-03-02" });
    const cashIncome = testMovement({ type: "income", amount: 50, accountId: "cash", date: "2025-03-01" });
    const records = [enabled("bank", 10.004), portion(income.id, 300, "income"), portion(expense.id, 100, "expense"), portion(cashIncome.id, 50, "income")];
    const reserve = buildTaxReserve(accounts, [income, expense, cashIncome], records);
    expect(reserve.reserve("bank")).toBe(210);
    expect(reserve.reserve("cash")).toBe(0);
    expect(reserve.fund).toBe(210);
    expect(buildTaxReserve(accounts, [income, expense], records, "2025-03-01").reserve("bank")).toBe(310);
    expect(buildTaxReserve(accounts, [income, expense], records, undefined, income.id).reserve("bank")).toBe(0);
  });

  it("never takes an expense below 0 and counts a portion only up to the movement's amount", () => {
    const income = testMovement({ type: "income", amount: 100, date: "2025-03-01" });
    const expense = testMovement({ type: "expense", amount: 80, date: "2025-03-02" });
    const records = [enabled("bank"), portion(income.id, 150, "income"), portion(expense.id, 500, "expense")];
    expect(buildTaxReserve(accounts, [income, expense], records).reserve("bank")).toBe(20);
  });

  it.each([
    ["a record larger than the transfer moves at most the transfer", 100, 50, 80, [50, 50]],
    ["never more than the source's reserve", 30, 50, 80, [0, 30]],
  ])("transfer: %s", (_case, sourceReserve, amount, recorded, expected) => {
    const income = testMovement({ type: "income", amount: sourceReserve, date: "2025-03-01" });
    const transfer = testMovement({ type: "transfer", amount, targetAccountId: "savings", date: "2025-03-02" });
    const records = [enabled("bank"), enabled("savings"), portion(income.id, sourceReserve, "income"), portion(transfer.id, recorded, "transfer")];
    const reserve = buildTaxReserve(accounts, [transfer, income], records);
    expect([reserve.reserve("bank"), reserve.reserve("savings")]).toEqual(expected);
  });

  it("ignores a record written for another type of movement", () => {
    const changed = testMovement({ type: "expense", amount: 1000 });
    const reserve = buildTaxReserve(accounts, [changed], [enabled("bank", 40), portion(changed.id, 300, "income")]);
    expect(reserve.reserve("bank")).toBe(40);
  });

  it("orders movements of one day by creation time, then id", () => {
    const expense = testMovement({ id: "a", type: "expense", amount: 100, date: "2025-03-01", createdAt: "2025-03-01T09:00:00.000Z" });
    const income = testMovement({ id: "b", type: "income", amount: 100, date: "2025-03-01", createdAt: "2025-03-01T08:00:00.000Z" });
    const records = [enabled("bank"), portion("a", 100, "expense"), portion("b", 100, "income")];
    // Income first, then the expense consumes it; the other way round the expense finds 0.
    expect(buildTaxReserve(accounts, [expense, income], records).reserve("bank")).toBe(0);
    const late = { ...income, createdAt: "2025-03-01T10:00:00.000Z" };
    expect(buildTaxReserve(accounts, [expense, late], records).reserve("bank")).toBe(100);
  });

  it("orders movements by date first, whatever their creation time", () => {
    // The income of the 1st was recorded after the expense of the 2nd.
    const income = testMovement({ type: "income", amount: 300, date: "2025-03-01", createdAt: "2025-03-06T08:00:00.000Z" });
    const expense = testMovement({ type: "expense", amount: 100, date: "2025-03-02", createdAt: "2025-03-02T08:00:00.000Z" });
    const records = [enabled("bank"), portion(income.id, 300, "income"), portion(expense.id, 100, "expense")];
    expect(buildTaxReserve(accounts, [expense, income], records).reserve("bank")).toBe(200);
  });

  it("orders movements of one day created at the same time by id", () => {
    const createdAt = "2025-03-01T08:00:00.000Z";
    const expense = testMovement({ id: "a", type: "expense", amount: 100, date: "2025-03-01", createdAt });
    const income = testMovement({ id: "b", type: "income", amount: 100, date: "2025-03-01", createdAt });
    const records = [enabled("bank"), portion("a", 100, "expense"), portion("b", 100, "income")];
    expect(buildTaxReserve(accounts, [income, expense], records).reserve("bank")).toBe(100);
  });

  it("keeps the reserve where it is for a transfer to the same account or to one it does not know", () => {
    const income = testMovement({ type: "income", amount: 300, date: "2025-03-01" });
    const toItself = testMovement({ type: "transfer", amount: 100, targetAccountId: "bank", date: "2025-03-02" });
    const toInvestments = testMovement({ type: "transfer", amount: 100, targetAccountId: "__wallet-investments-account", date: "2025-03-03" });
    const records = [enabled("bank"), portion(income.id, 300, "income"), portion(toItself.id, 100, "transfer"), portion(toInvestments.id, 100, "transfer")];
    expect(buildTaxReserve(accounts, [income, toItself, toInvestments], records).reserve("bank")).toBe(300);
  });

  it("moves nothing into an enabled account from one it does not know", () => {
    const fromInvestments = testMovement({ type: "transfer", amount: 100, accountId: "__wallet-investments-account", targetAccountId: "savings", date: "2025-03-02" });
    const reserve = buildTaxReserve(accounts, [fromInvestments], [enabled("savings", 20), portion(fromInvestments.id, 100, "transfer")]);
    expect(reserve).toMatchObject({ isActive: true, fund: 20 });
    expect(reserve.reserve("savings")).toBe(20);
  });

  it("never enables the investments account", () => {
    const list = [...accounts, testAccount("__wallet-investments-account")];
    expect(buildTaxReserve(list, [], [enabled("__wallet-investments-account", 50)]).isActive).toBe(false);
  });

  it.each([
    ["defaults: left out of the total, net balances, fund shown", {}, [true, true, true], 900, 150],
    ["included in the total, gross balances, no fund", { includeInTotal: true, netAccounts: false, showFund: false }, [false, false, false], 1000, 0],
  ])("display settings, %s", (_case, settings, flags, displayed, deduction) => {
    const income = testMovement({ type: "income", amount: 1000 });
    const savingsIncome = testMovement({ type: "income", amount: 500, accountId: "savings" });
    const records = [taxRecord("settings", settings), enabled("bank"), enabled("savings"), portion(income.id, 100, "income"), portion(savingsIncome.id, 50, "income")];
    const reserve = buildTaxReserve(accounts, [income, savingsIncome], records);
    expect([reserve.excludesFromTotal, reserve.showsNetAccounts, reserve.showsFund]).toEqual(flags);
    expect(reserve.displayedBalance(1000, "bank")).toBe(displayed);
    expect(reserve.totalDeduction(accounts)).toBe(deduction);
  });

  it("deducts only liquid accounts when asked", () => {
    const list = [testAccount("bank"), testAccount("savings", { isLiquid: false })];
    const a = testMovement({ type: "income", amount: 100 });
    const b = testMovement({ type: "income", amount: 100, accountId: "savings" });
    const reserve = buildTaxReserve(list, [a, b], [enabled("bank"), enabled("savings"), portion(a.id, 10, "income"), portion(b.id, 20, "income")]);
    expect(reserve.totalDeduction(list)).toBe(30);
    expect(reserve.totalDeduction(list, true)).toBe(10);
  });
});

describe("tax field of the movement form", () => {
  const income = testMovement({ type: "income", amount: 1000, date: "2025-03-01", categoryId: "salary" });
  const records: TaxRecord[] = [enabled("bank"), enabled("savings"), taxRecord("category:salary", { enabled: true }), taxRecord("category:rent", { enabled: true }), portion(income.id, 300, "income")];
  const form = (fields: Partial<TaxFieldForm>): TaxFieldForm => ({
    type: "expense",
    amount: 100,
    taxAmount: 0,
    accountId: "bank",
    targetAccountId: null,
    categoryId: "rent",
    date: "2025-03-05",
    ...fields,
  });
  const state = (fields: Partial<TaxFieldForm>, movements = [income]) => taxFieldState(form(fields), accounts, movements, records);

  it.each([
    ["an expense in an enabled category", {}, true],
    ["an expense in another category", { categoryId: "food" }, false],
    ["an expense from an account that is not enabled", { accountId: "cash" }, false],
    ["a transfer between enabled accounts", { type: "transfer" as const, targetAccountId: "savings", categoryId: null }, true],
    ["a transfer to an account that is not enabled", { type: "transfer" as const, targetAccountId: "cash", categoryId: null }, false],
    ["an investment movement", { type: "investment" as const }, false],
  ])("shows for %s: %s", (_case, fields, visible) => {
    expect(state(fields).visible).toBe(visible);
  });

  it("shows for a movement that already has a portion of its type, whatever its category", () => {
    expect(state({ id: income.id, type: "income", categoryId: null, amount: 1000, date: "2025-03-01" }).visible).toBe(true);
  });

  it("refuses a portion above the amount or the fund, and accepts the fund plus 0.004", () => {
    expect(state({ taxAmount: 500 }).valid).toBe(false);
    expect(state({ amount: 400, taxAmount: 300.004 })).toMatchObject({ valid: true, available: 300 });
    expect(state({ amount: 400, taxAmount: 300.005 }).valid).toBe(false);
    expect(state({ amount: 400, taxAmount: Number.NaN }).valid).toBe(false);
    const ok = state({ taxAmount: 100 });
    expect(ok).toMatchObject({ valid: true, net: 0 });
    const after = testMovement({ type: "expense", amount: 100, date: "2025-03-05" });
    const reserve = buildTaxReserve(accounts, [income, after], [...records, portion(after.id, 100, "expense")]);
    expect(reserve.reserve("bank")).toBe(200);
  });

  it.each([
    ["an expense in an enabled category", {}, 300],
    ["an income", { type: "income" as const, categoryId: "salary" }, 0],
    ["an expense the field is not shown for", { categoryId: "food" }, 0],
  ])("offers the fund before the movement's day for %s", (_case, fields, available) => {
    expect(state(fields).available).toBe(available);
  });

  it.each([
    [40, true, 60],
    [0, true, 100],
    [-5, false, 105],
  ])("takes a portion of %s: valid %s, %s left", (taxAmount, valid, net) => {
    expect(state({ taxAmount })).toMatchObject({ valid, net });
  });

  it("does not show for an empty portion kept from earlier in a category that is not enabled", () => {
    const expense = testMovement({ type: "expense", amount: 50, date: "2025-03-04" });
    const kept = taxFieldState(form({ id: expense.id, categoryId: "food" }), accounts, [income, expense], [...records, portion(expense.id, 0, "expense")]);
    expect(kept.visible).toBe(false);
  });

  it("lets an income take any portion up to its amount", () => {
    expect(state({ type: "income", categoryId: "salary", amount: 50, taxAmount: 50 }).valid).toBe(true);
    expect(state({ type: "income", categoryId: "salary", amount: 50, taxAmount: 50.01 }).valid).toBe(false);
  });

  it("counts, for an edited movement, only what came before it on its day", () => {
    const first = testMovement({ id: "m1", type: "expense", amount: 100, date: "2025-03-05", createdAt: "2025-03-05T08:00:00.000Z" });
    const later = testMovement({ id: "m2", type: "expense", amount: 100, date: "2025-03-05", createdAt: "2025-03-05T09:00:00.000Z" });
    const movements = [income, first, later];
    const withPortions = [...records, portion("m1", 100, "expense"), portion("m2", 150, "expense")];
    const edit = taxFieldState(form({ id: "m1", taxAmount: 100 }), accounts, movements, withPortions);
    expect(edit.available).toBe(300);
    const editLater = taxFieldState(form({ id: "m2", taxAmount: 100 }), accounts, movements, withPortions);
    expect(editLater.available).toBe(200);
  });

  it("orders an edited movement's day by creation time, then id, and counts earlier days whenever they were recorded", () => {
    // Created first, with the larger id.
    const first = testMovement({ id: "m9", type: "expense", amount: 100, date: "2025-03-05", createdAt: "2025-03-05T08:00:00.000Z" });
    const later = testMovement({ id: "m1", type: "expense", amount: 100, date: "2025-03-05", createdAt: "2025-03-05T09:00:00.000Z" });
    const twin = testMovement({ id: "m5", type: "expense", amount: 100, date: "2025-03-05", createdAt: "2025-03-05T09:00:00.000Z" });
    const recordedLate = testMovement({ type: "income", amount: 200, date: "2025-03-02", createdAt: "2025-03-07T08:00:00.000Z" });
    const movements = [income, first, later, twin, recordedLate];
    const withPortions = [...records, portion("m9", 100, "expense"), portion("m1", 50, "expense"), portion("m5", 30, "expense"), portion(recordedLate.id, 200, "income")];
    const available = (id: string) => taxFieldState(form({ id }), accounts, movements, withPortions).available;
    expect([available("m9"), available("m1"), available("m5")]).toEqual([500, 400, 350]);
  });
});

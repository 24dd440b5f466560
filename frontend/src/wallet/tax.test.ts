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
});

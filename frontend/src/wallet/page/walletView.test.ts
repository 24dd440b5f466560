import { describe, expect, it } from "vitest";
import { buildTaxReserve } from "../tax";
import { taxRecord, testAccount, testMovement } from "../testing";
import type { WalletCategory } from "../types";
import { accountFlows, balanceTrend, categoryTotals, defaultMovementDate, DEFAULT_FILTERS, filterMovements, periodFigures, reportTable, stepPeriod } from "./walletView";

const category = (id: string, name: string, type: "income" | "expense", position: number): WalletCategory => ({
  id,
  name,
  type,
  color: "#123456",
  custom: true,
  position,
  createdAt: "",
  updatedAt: "",
});

describe("period", () => {
  it.each([
    ["back from January", { year: 2025, month: 1 }, -1 as const, false, { year: 2024, month: 12 }],
    ["forward from December", { year: 2024, month: 12 }, 1 as const, false, { year: 2025, month: 1 }],
    ["a whole year steps years", { year: 2025, month: null }, -1 as const, false, { year: 2024, month: null }],
    ["years on the report", { year: 2025, month: 3 }, 1 as const, true, { year: 2026, month: 3 }],
  ])("%s", (_case, period, direction, byYear, expected) => {
    expect(stepPeriod(period, direction, byYear)).toEqual(expected);
  });

  it.each([
    ["the current month", { year: 2025, month: 3 }, "2025-03-14"],
    ["a past month", { year: 2025, month: 1 }, "2025-01-01"],
    ["the current year", { year: 2025, month: null }, "2025-03-14"],
    ["another year", { year: 2023, month: null }, "2023-01-01"],
  ])("a new movement in %s proposes %s", (_case, period, expected) => {
    expect(defaultMovementDate(period, "2025-03-14")).toBe(expected);
  });
});

describe("movement list", () => {
  const movements = [
    testMovement({ id: "a", description: "Pizza", amount: 20, date: "2025-03-02", categoryId: "food" }),
    testMovement({ id: "b", description: "", tags: ["Viaggio"], amount: 5, date: "2025-03-05" }),
    testMovement({ id: "c", type: "transfer", accountId: "cash", targetAccountId: "bank", amount: 50, date: "2025-03-04" }),
    testMovement({ id: "d", description: "Cena", amount: 70, date: "2025-03-04", accountId: "cash", categoryId: "food" }),
    testMovement({ id: "e", description: "Febbraio", amount: 1, date: "2025-02-27" }),
  ];
  const labels = (id: string | null) => (id === "food" ? "Ristoranti" : "");
  const ids = (filters: Partial<typeof DEFAULT_FILTERS>, month: number | null = 3) =>
    filterMovements(movements, { year: 2025, month }, { ...DEFAULT_FILTERS, ...filters }, labels, "it-IT").map((movement) => movement.id);

  it.each([
    ["the month, newest first (the later recorded first within a day)", {}, ["b", "d", "c", "a"]],
    ["oldest first", { sort: "date-asc" as const }, ["a", "c", "d", "b"]],
    ["highest amount first", { sort: "amount-desc" as const }, ["d", "c", "a", "b"]],
    ["a search in tags", { search: "viag" }, ["b"]],
    ["a search in the category label", { search: "RISTO" }, ["d", "a"]],
    ["an account as source or destination", { account: "bank" }, ["b", "c", "a"]],
    ["a category", { category: "food" }, ["d", "a"]],
  ])("%s", (_case, filters, expected) => {
    expect(ids(filters)).toEqual(expected);
  });

  it("covers the whole year when no month is selected", () => {
    expect(ids({}, null)).toHaveLength(5);
  });
});

describe("figures", () => {
  const movements = [
    testMovement({ type: "income", amount: 1000, date: "2025-03-01" }),
    testMovement({ type: "income", amount: 300, date: "2025-03-02", excludedFromAnalytics: true }),
    testMovement({ type: "expense", amount: 250.5, date: "2025-03-03" }),
    testMovement({ type: "transfer", amount: 99, targetAccountId: "cash", date: "2025-03-03" }),
    testMovement({ type: "investment", amount: 77, date: "2025-03-03" }),
    testMovement({ type: "expense", amount: 10, date: "2025-04-01" }),
  ];

  it("counts income and expense of the period, not transfers, investments or excluded movements", () => {
    expect(periodFigures(movements, { year: 2025, month: 3 })).toEqual({ income: 1000, expense: 250.5, saving: 749.5 });
    expect(periodFigures(movements, { year: 2025, month: null }).expense).toBe(260.5);
  });

  it("sums an account's flows without excluded movements", () => {
    expect(accountFlows("bank", movements.slice(0, 5))).toEqual({ incoming: 1000, outgoing: 426.5, net: 573.5 });
    expect(accountFlows("cash", movements)).toEqual({ incoming: 99, outgoing: 0, net: 99 });
  });
});

describe("balance trend", () => {
  const accounts = [testAccount("bank", { balance: 100 }), testAccount("side", { balance: 1000, includeInTotals: false })];
  const income = testMovement({ type: "income", amount: 100, date: "2025-01-31" });
  const movements = [
    income,
    testMovement({ type: "expense", amount: 50, date: "2025-02-15" }),
    testMovement({ type: "transfer", amount: 30, targetAccountId: "side", date: "2025-03-10" }),
    testMovement({ type: "income", amount: 500, accountId: "side", date: "2025-03-11" }),
  ];
  const trend = (year: number, records = [] as ReturnType<typeof taxRecord>[]) =>
    balanceTrend({
      year,
      today: "2025-03-20",
      accounts,
      transactions: movements,
      investmentsValueAt: (month) => (month >= "2025-02" ? 10 : 0),
      reserveAt: (date) => buildTaxReserve(accounts, movements, records, date),
    });

  it("gives month-end totals of the counted accounts up to the current month, with investments", () => {
    expect(trend(2025)).toEqual({ values: [200, 160, 130], percent: ((130 - 160) / 160) * 100 });
  });

  it("gives twelve months for a past year and one for a future year", () => {
    expect(trend(2024).values).toEqual(Array(12).fill(100));
    expect(trend(2024).percent).toBe(0);
    expect(trend(2026).values).toHaveLength(1);
    expect(trend(2026).percent).toBeNull();
  });

  it("takes the tax reserve of each month's end off the total", () => {
    const records = [taxRecord("account:bank", { enabled: true }), taxRecord(`transaction:${income.id}`, { amount: 40, transactionType: "income" })];
    expect(trend(2025, records).values).toEqual([160, 120, 90]);
  });
});

describe("categories and report", () => {
  const categories = [category("rent", "Affitto", "expense", 1), category("food", "Cibo", "expense", 0), category("pay", "Stipendio", "income", 0)];
  const movements = [
    testMovement({ amount: 30, categoryId: "food", date: "2025-01-10" }),
    testMovement({ amount: 20, categoryId: "food", date: "2025-03-10" }),
    testMovement({ amount: 500, categoryId: "rent", date: "2025-03-01" }),
    testMovement({ amount: 15, categoryId: null, date: "2025-03-02" }),
    testMovement({ amount: 9, categoryId: "gone", date: "2025-03-03" }),
    testMovement({ amount: 1000, categoryId: "rent", date: "2025-03-05", excludedFromAnalytics: true }),
    testMovement({ type: "income", amount: 2000, categoryId: "pay", date: "2025-03-27" }),
  ];

  it("totals the period by category, largest first, with uncategorised movements together", () => {
    const totals = categoryTotals(movements, categories, { year: 2025, month: 3 }, "expense");
    expect(totals.map((entry) => [entry.category?.id ?? null, entry.total])).toEqual([
      ["rent", 500],
      [null, 24],
      ["food", 20],
    ]);
  });

  it("builds a year table by position with month totals and the uncategorised row", () => {
    const table = reportTable(movements, categories, 2025, "expense", "it-IT");
    expect(table.rows.map((row) => [row.category?.id ?? null, row.months[0], row.months[2], row.total])).toEqual([
      ["food", 30, 20, 50],
      ["rent", 0, 500, 500],
      [null, 0, 24, 24],
    ]);
    expect(table.monthTotals.slice(0, 3)).toEqual([30, 0, 544]);
    expect([table.total, table.largestMonth]).toEqual([574, 500]);
    const income = reportTable(movements, categories, 2025, "income", "it-IT");
    expect(income.rows.map((row) => row.category?.id ?? null)).toEqual(["pay"]);
  });
});

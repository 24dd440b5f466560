import { describe, expect, it } from "vitest";
import { entryOccurrences, forecastOccurrences, forecastProjection, forecastRange, subscriptionOccurrences } from "./forecast";
import type { Subscription } from "./subscriptions/types";
import { taxRecord, testAccount, testCard, testMovement } from "./testing";
import type { ForecastEntry } from "./types";

const entry = (fields: Partial<ForecastEntry>): ForecastEntry => ({
  id: "rent",
  type: "expense",
  amount: 500,
  accountId: "bank",
  categoryId: null,
  startDate: "2024-01-31",
  frequency: "monthly",
  endDate: null,
  description: "Affitto",
  isActive: true,
  confirmedDates: [],
  createdAt: "2024-01-01T00:00:00.000Z",
  updatedAt: "2024-01-01T00:00:00.000Z",
  ...fields,
});

const subscription = (fields: Partial<Subscription>): Subscription => ({
  id: "sub",
  status: "attivo",
  excludedFromTotals: false,
  name: "Musica",
  totalPrice: 10,
  mySharePrice: 10,
  frequency: "mensile",
  platform: "",
  billingSource: "",
  renewalDate: "2025-03-20",
  endDate: null,
  category: "personale",
  sharing: "individuale",
  sharedPeople: [],
  createdAt: "2025-01-01T00:00:00.000Z",
  updatedAt: "2025-01-01T00:00:00.000Z",
  walletAccountId: "bank",
  walletAutoAdd: false,
  walletCategoryId: null,
  walletLastSyncedDate: null,
  ...fields,
});

describe("forecast range", () => {
  it("runs from the first day twelve months back to the last day of the eleventh month ahead", () => {
    expect(forecastRange("2025-03-15")).toEqual({ currentMonth: "2025-03", backfillStart: "2024-03-01", horizonEnd: "2026-02-28" });
  });
});

describe("entry occurrences", () => {
  it("keeps the start day, clamped to each month", () => {
    const dates = entryOccurrences(entry({}), "2024-01-01", "2024-04-30").map((occurrence) => occurrence.date);
    expect(dates).toEqual(["2024-01-31", "2024-02-29", "2024-03-31", "2024-04-30"]);
  });

  it.each([
    ["once", { frequency: "once" as const, startDate: "2024-02-10" }, ["2024-02-10"]],
    ["quarterly until an end date", { frequency: "quarterly" as const, startDate: "2024-01-15", endDate: "2024-07-14" }, ["2024-01-15", "2024-04-15"]],
    ["inactive", { isActive: false }, []],
    ["unreadable start", { startDate: "2024-1-5" }, []],
  ])("%s", (_case, fields, expected) => {
    expect(entryOccurrences(entry(fields), "2024-01-01", "2024-12-31").map((occurrence) => occurrence.date)).toEqual(expected);
  });

  it("shows an entry started fourteen months ago from the backfill start, past unconfirmed ones overdue", () => {
    const occurrences = forecastOccurrences({
      entries: [entry({ startDate: "2024-01-05", confirmedDates: ["2025-02-05"] })],
      subscriptions: [],
      includeSubscriptions: true,
      creditCards: [],
      creditCardStatements: [],
      transactions: [],
      today: "2025-03-05",
    });
    expect(occurrences[0].date).toBe("2024-03-05");
    const byDate = new Map(occurrences.map((occurrence) => [occurrence.date, occurrence]));
    expect(byDate.get("2025-02-05")).toMatchObject({ isConfirmed: true, isOverdue: false });
    expect(byDate.get("2025-03-05")).toMatchObject({ isConfirmed: false, isOverdue: true });
    expect(byDate.get("2025-04-05")).toMatchObject({ isOverdue: false });
    expect(occurrences.at(-1)?.date).toBe("2026-02-05");
  });
});

describe("subscription occurrences", () => {
  it.each([
    ["a monthly one, from after today", {}, [["2025-03-20", 10], ["2025-04-20", 10], ["2025-05-20", 10]]],
    ["a daily one, charged on the 1st for the days of the month, before its end date", { frequency: "giornaliera" as const, mySharePrice: 1, renewalDate: "2025-03-15", endDate: "2025-05-10" }, [["2025-04-01", 30], ["2025-05-01", 9]]],
    ["a yearly one", { frequency: "annuale" as const, renewalDate: "2025-04-02" }, [["2025-04-02", 10]]],
    ["one left out of the totals", { excludedFromTotals: true }, []],
    ["one without a wallet account", { walletAccountId: null }, []],
    ["a switched-off one", { status: "disattivato" as const }, []],
  ])("%s", (_case, fields, expected) => {
    const occurrences = subscriptionOccurrences([subscription(fields)], "2025-03-15", "2025-05-31");
    expect(occurrences.map((occurrence) => [occurrence.date, occurrence.amount])).toEqual(expected);
  });

  it("leaves subscriptions out of card estimates when they are switched off", () => {
    const input = {
      entries: [],
      subscriptions: [subscription({ walletAccountId: "card", renewalDate: "2025-03-20", mySharePrice: 12 })],
      creditCards: [testCard({ startDate: "2025-01-01" })],
      creditCardStatements: [],
      transactions: [],
      today: "2025-03-15",
    };
    const estimate = (includeSubscriptions: boolean) =>
      forecastOccurrences({ ...input, includeSubscriptions }).find((occurrence) => occurrence.key === "ccestimate:card:2025-03-31");
    expect(estimate(true)).toMatchObject({ amount: 12, date: "2025-04-15", accountId: "bank", targetAccountId: "card" });
    expect(estimate(false)).toBeUndefined();
  });
});

describe("card items", () => {
  it("lists closed statements to pay and estimates periods without a statement", () => {
    const occurrences = forecastOccurrences({
      entries: [],
      subscriptions: [],
      includeSubscriptions: true,
      creditCards: [testCard({ startDate: "2025-01-01" })],
      creditCardStatements: [
        {
          id: "ccstmt:card:2025-02-28",
          cardAccountId: "card",
          billingAccountId: "bank",
          periodStart: "2025-02-01",
          periodEnd: "2025-02-28",
          dueDate: "2025-03-15",
          amount: 80,
          status: "closed",
          paymentTransactionId: null,
          createdAt: "",
          updatedAt: "",
        },
      ],
      transactions: [testMovement({ accountId: "card", amount: 25, date: "2025-03-02" })],
      today: "2025-03-15",
    });
    const cardItems = occurrences.filter((occurrence) => occurrence.sourceType !== "entry");
    expect(cardItems.map((item) => [item.key, item.amount, item.isOverdue, item.isConfirmable])).toEqual([
      ["ccstmt:card:2025-02-28:2025-03-15", 80, true, true],
      ["ccestimate:card:2025-03-31", 25, false, false],
    ]);
  });
});

describe("projection", () => {
  const accounts = [testAccount("bank", { balance: 1000 }), testAccount("side", { balance: 50, includeInTotals: false })];

  it("moves balances with planned and overdue occurrences, not with confirmed ones", () => {
    const occurrences = forecastOccurrences({
      entries: [entry({ startDate: "2025-02-10", confirmedDates: ["2025-02-10"], amount: 100 })],
      subscriptions: [],
      includeSubscriptions: true,
      creditCards: [],
      creditCardStatements: [],
      transactions: [],
      today: "2025-03-15",
    });
    const projection = forecastProjection({
      taxRecords: [],
      accounts,
      transactions: [testMovement({ type: "expense", amount: 100, date: "2025-02-10" }), testMovement({ type: "income", amount: 40, date: "2025-04-02" })],
      occurrences,
      today: "2025-03-15",
      accountName: (account) => account.name,
      constantRows: [{ accountId: "__wallet-investments-account", name: "Investimenti", value: 300, countsInTotals: false }],
      creditCardAccountIds: new Set(),
    });
    const bank = projection.rows.find((row) => row.accountId === "bank")!;
    expect(bank.current).toBe(900);
    expect(bank.balances.slice(0, 3)).toEqual([800, 740, 640]);
    expect(bank.deltas.slice(0, 3)).toEqual([-100, -60, -100]);
    expect(projection.totalCurrent).toBe(900);
    expect(projection.totals[0]).toBe(800);
    expect(projection.rows.at(-1)).toMatchObject({ current: 300, deltas: Array(12).fill(0) });
    expect(projection.months[11]).toEqual({ month: "2026-02", lastDay: "2026-02-28" });
  });

  it("moves a planned transfer out of its account and into its target, month by month", () => {
    const transfer = (date: string, amount: number) => ({
      key: `statement:${date}`,
      sourceId: "statement",
      sourceType: "credit-card-statement" as const,
      type: "transfer" as const,
      amount,
      accountId: "bank",
      targetAccountId: "side",
      categoryId: null,
      date,
      description: "Addebito carta",
      frequency: "once" as const,
      isConfirmed: false,
      isOverdue: date <= "2025-03-15",
      isConfirmable: true,
    });
    const projection = forecastProjection({
      taxRecords: [],
      accounts,
      transactions: [],
      occurrences: [transfer("2025-03-10", 120.25), transfer("2025-04-15", 80.5), transfer("2025-04-30", 19.75)],
      today: "2025-03-15",
      accountName: (account) => account.name,
      constantRows: [],
      creditCardAccountIds: new Set(),
    });
    const balances = (id: string) => projection.rows.find((row) => row.accountId === id)!.balances.slice(0, 3);
    expect(balances("bank")).toEqual([879.75, 779.5, 779.5]);
    expect(balances("side")).toEqual([170.25, 270.5, 270.5]);
    // Only the bank counts in the totals: what leaves it is gone from them.
    expect(projection.totals.slice(0, 3)).toEqual([879.75, 779.5, 779.5]);
  });

  it("takes the tax reserve off the totals and shows accounts net of it", () => {
    const income = testMovement({ type: "income", amount: 1000, date: "2025-03-01" });
    const projection = forecastProjection({
      taxRecords: [taxRecord("account:bank", { enabled: true }), taxRecord(`transaction:${income.id}`, { amount: 200, transactionType: "income" })],
      accounts,
      transactions: [income],
      occurrences: [],
      today: "2025-03-15",
      accountName: (account) => account.name,
      constantRows: [],
      creditCardAccountIds: new Set(),
    });
    expect(projection.rows[0].current).toBe(1800);
    expect(projection.totalCurrent).toBe(1800);
  });
});

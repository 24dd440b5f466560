import { describe, expect, it } from "vitest";
import { cardForecastItems, entryOccurrences, forecastOccurrences, forecastProjection, forecastRange, subscriptionOccurrences, type ForecastOccurrence } from "./forecast";
import type { Subscription } from "./subscriptions/types";
import { taxRecord, testAccount, testCard, testForecastEntry, testMovement, testSubscription } from "./testing";
import type { CreditCardStatement } from "./types";

const entry = testForecastEntry;
const subscription = (fields: Partial<Subscription>): Subscription => testSubscription({ walletAccountId: "bank", ...fields });

const statement = (fields: Partial<CreditCardStatement>): CreditCardStatement => ({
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
      creditCardStatements: [statement({})],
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

describe("forecast occurrences in full", () => {
  it("lists an entry's dates from the first day asked up to its end or the last day asked, whichever is first", () => {
    const monthly = entry({ startDate: "2024-01-01", categoryId: "casa" });
    const dates = (occurrences: ForecastOccurrence[]) => occurrences.map((occurrence) => occurrence.date);
    expect(dates(entryOccurrences(monthly, "2024-02-01", "2024-03-31"))).toEqual(["2024-02-01", "2024-03-01"]);
    expect(dates(entryOccurrences({ ...monthly, endDate: "2024-12-31" }, "2024-01-01", "2024-02-15"))).toEqual(["2024-01-01", "2024-02-01"]);
    expect(entryOccurrences(monthly, "2024-02-01", "2024-02-29")).toEqual([
      {
        key: "rent:2024-02-01",
        sourceId: "rent",
        sourceType: "entry",
        type: "expense",
        amount: 500,
        accountId: "bank",
        targetAccountId: null,
        categoryId: "casa",
        date: "2024-02-01",
        description: "Affitto",
        frequency: "monthly",
        isConfirmed: false,
        isOverdue: false,
        isConfirmable: true,
      },
    ]);
  });

  it("books a renewal as an expense of its account that the forecast cannot confirm", () => {
    const yearly = subscriptionOccurrences([subscription({ frequency: "annuale", renewalDate: "2025-04-02", walletCategoryId: "svago" })], "2025-03-15", "2025-05-31");
    expect(yearly).toEqual([
      {
        key: "sub:2025-04-02",
        sourceId: "sub",
        sourceType: "subscription",
        type: "expense",
        amount: 10,
        accountId: "bank",
        targetAccountId: null,
        categoryId: "svago",
        date: "2025-04-02",
        description: "Musica",
        frequency: "yearly",
        isConfirmed: false,
        isOverdue: false,
        isConfirmable: false,
      },
    ]);
    expect(subscriptionOccurrences([subscription({})], "2025-03-15", "2025-05-31")[0].frequency).toBe("monthly");
  });

  it("sorts everything by date, then by description, and leaves subscriptions out when asked", () => {
    const input = {
      entries: [entry({ id: "z", description: "Zeta", startDate: "2025-04-20", frequency: "once" }), entry({ id: "a", description: "Affitto", startDate: "2025-04-20", frequency: "once" }), entry({ id: "b", description: "Bollette", startDate: "2025-04-01", frequency: "once" })],
      subscriptions: [subscription({ renewalDate: "2025-04-10", endDate: "2025-04-30" })],
      creditCards: [],
      creditCardStatements: [],
      transactions: [],
      today: "2025-03-15",
    };
    const listed = (includeSubscriptions: boolean) => forecastOccurrences({ ...input, includeSubscriptions }).map((occurrence) => [occurrence.date, occurrence.description]);
    expect(listed(true)).toEqual([
      ["2025-04-01", "Bollette"],
      ["2025-04-10", "Musica"],
      ["2025-04-20", "Affitto"],
      ["2025-04-20", "Zeta"],
    ]);
    expect(listed(false)).toEqual([
      ["2025-04-01", "Bollette"],
      ["2025-04-20", "Affitto"],
      ["2025-04-20", "Zeta"],
    ]);
  });
});

describe("card statements to pay", () => {
  // Today 2025-03-15: the window runs from 2024-03-01 to 2026-02-28.
  const items = (statements: CreditCardStatement[]) =>
    cardForecastItems({ cards: [], statements, transactions: [], backfillStart: "2024-03-01", horizonEnd: "2026-02-28", today: "2025-03-15", planned: [] });

  it.each([
    ["a paid one", { status: "paid" as const }],
    ["one without a billing account", { billingAccountId: null }],
    ["one billed to the card itself", { billingAccountId: "card" }],
    ["one of nothing", { amount: 0 }],
    ["one due before the window", { dueDate: "2024-02-29" }],
    ["one due after the window", { dueDate: "2026-03-01" }],
  ])("leaves out %s", (_case, fields) => {
    expect(items([statement(fields)])).toEqual([]);
  });

  it("moves each statement due in the window from its billing account to the card, overdue from its due day", () => {
    const listed = items([statement({ id: "first", dueDate: "2024-03-01" }), statement({ id: "today" }), statement({ id: "last", dueDate: "2026-02-28", amount: 12.5 })]);
    expect(listed.map((item) => [item.key, item.amount, item.isOverdue])).toEqual([
      ["first:2024-03-01", 80, true],
      ["today:2025-03-15", 80, true],
      ["last:2026-02-28", 12.5, false],
    ]);
    expect(listed[2]).toEqual({
      key: "last:2026-02-28",
      sourceId: "last",
      sourceType: "credit-card-statement",
      type: "transfer",
      amount: 12.5,
      accountId: "bank",
      targetAccountId: "card",
      categoryId: null,
      date: "2026-02-28",
      description: "Addebito carta",
      frequency: "once",
      isConfirmed: false,
      isOverdue: false,
      isConfirmable: true,
    });
  });
});

describe("card statement estimates", () => {
  const planned = (date: string, amount: number, fields: Partial<ForecastOccurrence> = {}): ForecastOccurrence => ({
    key: `plan:${date}`,
    sourceId: "plan",
    sourceType: "entry",
    type: "expense",
    amount,
    accountId: "card",
    targetAccountId: null,
    categoryId: null,
    date,
    description: "",
    frequency: "once",
    isConfirmed: false,
    isOverdue: false,
    isConfirmable: true,
    ...fields,
  });
  // Statements close at the end of each month and are due on the 15th of the next.
  const card = testCard({ startDate: "2025-03-01", openingBalance: -60 });
  const estimates = (input: { cards?: ReturnType<typeof testCard>[]; statements?: CreditCardStatement[]; transactions?: ReturnType<typeof testMovement>[]; planned?: ForecastOccurrence[] }) =>
    cardForecastItems({
      cards: input.cards ?? [card],
      statements: input.statements ?? [],
      transactions: input.transactions ?? [],
      backfillStart: "2024-03-01",
      horizonEnd: "2026-02-28",
      today: "2025-03-15",
      planned: input.planned ?? [],
    }).map((item) => [item.key, item.amount, item.date]);

  it("adds the card's movements and its unconfirmed planned ones per period, from today to the horizon", () => {
    const listed = estimates({
      transactions: [
        testMovement({ accountId: "card", amount: 25, date: "2025-03-02" }),
        testMovement({ accountId: "bank", amount: 1000, date: "2025-03-03" }),
        testMovement({ accountId: "card", amount: 40, date: "2025-04-10" }),
      ],
      planned: [
        planned("2025-05-05", 30),
        planned("2025-05-06", 99, { isConfirmed: true }),
        planned("2025-05-07", 77, { accountId: "bank" }),
        planned("2025-05-20", 10, { type: "income" }),
        planned("2025-06-01", 5),
        planned("2025-06-30", 6),
        planned("2026-01-31", 8),
        planned("2026-02-10", 50),
      ],
    });
    expect(listed).toEqual([
      // The opening debt belongs to the period the card started in.
      ["ccestimate:card:2025-03-31", 85, "2025-04-15"],
      ["ccestimate:card:2025-04-30", 40, "2025-05-15"],
      ["ccestimate:card:2025-05-31", 20, "2025-06-15"],
      ["ccestimate:card:2025-06-30", 11, "2025-07-15"],
      ["ccestimate:card:2026-01-31", 8, "2026-02-15"],
    ]);
  });

  it("estimates up to a due date on the horizon's last day", () => {
    const lateDue = testCard({ accountId: "late", statementClosingDay: 10, paymentDueDay: 31, paymentDueMonthOffset: 0, startDate: "2025-01-01" });
    expect(estimates({ cards: [lateDue], planned: [planned("2026-02-05", 20, { accountId: "late" })] })).toEqual([["ccestimate:late:2026-02-10", 20, "2026-02-28"]]);
  });

  it("estimates nothing for a card without another account to pay it", () => {
    const spending = [testMovement({ accountId: "card", amount: 25, date: "2025-03-02" })];
    expect(estimates({ cards: [testCard({ billingAccountId: null })], transactions: spending })).toEqual([]);
    expect(estimates({ cards: [testCard({ billingAccountId: "card" })], transactions: spending })).toEqual([]);
  });

  it("starts after the card's latest stored statement", () => {
    const stored = (id: string, periodEnd: string, cardAccountId = "card") => statement({ id, cardAccountId, periodEnd, status: "paid" });
    const listed = estimates({
      // The closing day was moved: the latest statement closed on 10 April.
      statements: [stored("april", "2025-04-10"), stored("february", "2025-02-28"), stored("other", "2025-09-30", "other-card")],
      transactions: [
        testMovement({ accountId: "card", amount: 25, date: "2025-03-02" }),
        testMovement({ accountId: "card", amount: 7, date: "2025-04-05" }),
        testMovement({ accountId: "card", amount: 9, date: "2025-04-20" }),
        testMovement({ accountId: "card", amount: 4, date: "2025-10-02" }),
      ],
    });
    expect(listed).toEqual([
      ["ccestimate:card:2025-04-30", 9, "2025-05-15"],
      ["ccestimate:card:2025-10-31", 4, "2025-11-15"],
    ]);
  });

  it("describes an estimate as a transfer from the billing account that the forecast cannot confirm", () => {
    const [item] = cardForecastItems({
      cards: [card],
      statements: [],
      transactions: [],
      backfillStart: "2024-03-01",
      horizonEnd: "2026-02-28",
      today: "2025-03-15",
      planned: [],
    });
    expect(item).toEqual({
      key: "ccestimate:card:2025-03-31",
      sourceId: "card",
      sourceType: "credit-card-estimate",
      type: "transfer",
      amount: 60,
      accountId: "bank",
      targetAccountId: "card",
      categoryId: null,
      date: "2025-04-15",
      description: "Addebito carta stimato",
      frequency: "monthly",
      isConfirmed: false,
      isOverdue: false,
      isConfirmable: false,
    });
  });
});

describe("projection totals", () => {
  it("adds planned income, counts the constant rows that count, and leaves the investments account to its constant row", () => {
    const salary = entry({ id: "salary", type: "income", amount: 250.5, startDate: "2025-03-27", description: "Stipendio" });
    const projection = forecastProjection({
      taxRecords: [],
      accounts: [testAccount("bank", { balance: 1000 }), testAccount("__wallet-investments-account", { balance: 999 })],
      transactions: [],
      occurrences: entryOccurrences(salary, "2025-03-01", "2026-02-28"),
      today: "2025-03-15",
      accountName: (account) => account.name,
      constantRows: [
        { accountId: "__wallet-investments-account", name: "Investimenti", value: 300, countsInTotals: true },
        { accountId: "house", name: "Casa", value: 70, countsInTotals: false },
      ],
      creditCardAccountIds: new Set(),
    });
    expect(projection.rows.map((row) => [row.accountId, row.isCard, row.current, row.balances[1]])).toEqual([
      ["bank", false, 1000, 1501],
      ["__wallet-investments-account", false, 300, 300],
      ["house", false, 70, 70],
    ]);
    expect(projection.totalCurrent).toBe(1300);
    expect(projection.totals.slice(0, 2)).toEqual([1550.5, 1801]);
  });
});

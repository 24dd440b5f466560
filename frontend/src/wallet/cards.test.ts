import { describe, expect, it } from "vitest";
import { cardAvailableCredit, cardDebt, cardLimitUsedPercent, cardRemainingBudget, generateCardStatements, statementDueDate, statementPeriodFor } from "./cards";
import { testCard, testMovement } from "./testing";

describe("statement calendar", () => {
  it.each([
    [15, "2024-03-20", "2024-03-16", "2024-04-15"],
    [15, "2024-03-15", "2024-02-16", "2024-03-15"],
    [31, "2024-02-10", "2024-02-01", "2024-02-29"],
    [31, "2024-12-31", "2024-12-01", "2024-12-31"],
    [30, "2024-02-29", "2024-01-31", "2024-02-29"],
    [30, "2024-03-01", "2024-03-01", "2024-03-30"],
    [1, "2025-01-01", "2024-12-02", "2025-01-01"],
  ])("closing day %s: %s lies in %s to %s", (closingDay, date, periodStart, periodEnd) => {
    expect(statementPeriodFor(testCard({ statementClosingDay: closingDay }), date)).toEqual({ periodStart, periodEnd });
  });

  it.each([
    ["offset 1, due 15", 1, 15, "2025-01-31", "2025-02-15"],
    ["offset 0, due 10: not after the closing, so the next month", 0, 10, "2025-01-31", "2025-02-10"],
    ["offset 0, due 25 after a closing on the 20th", 0, 25, "2025-01-20", "2025-01-25"],
    ["due 31 in April", 1, 31, "2025-03-31", "2025-04-30"],
    ["offset 2 across the year", 2, 5, "2025-11-30", "2026-01-05"],
    ["offset 0, due on the closing day: the next month", 0, 20, "2025-01-20", "2025-02-20"],
  ])("due date, %s", (_case, offset, dueDay, periodEnd, expected) => {
    expect(statementDueDate(testCard({ paymentDueMonthOffset: offset, paymentDueDay: dueDay }), periodEnd)).toBe(expected);
  });
});

describe("generated statements", () => {
  it("charges an opening debt once, in the first period, after it has closed", () => {
    const card = testCard({ openingBalance: -200, startDate: "2025-01-10" });
    expect(generateCardStatements([card], [], "2025-01-31", [])).toEqual([]);
    const statements = generateCardStatements([card], [], "2025-04-02", []);
    expect(statements).toEqual([
      {
        id: "ccstmt:card:2025-01-31",
        cardAccountId: "card",
        billingAccountId: "bank",
        periodStart: "2025-01-10",
        periodEnd: "2025-01-31",
        dueDate: "2025-02-15",
        amount: 200,
      },
    ]);
  });

  it("counts purchases after the start, on the start day only when recorded after the card settings, minus refunds", () => {
    const card = testCard({ startDate: "2025-01-10", createdAt: "2025-01-10T12:00:00.000Z" });
    const movements = [
      testMovement({ accountId: "card", amount: 30, date: "2025-01-10", createdAt: "2025-01-10T08:00:00.000Z" }),
      testMovement({ accountId: "card", amount: 40, date: "2025-01-10", createdAt: "2025-01-10T13:00:00.000Z" }),
      testMovement({ accountId: "card", amount: 15.5, date: "2025-01-20" }),
      testMovement({ accountId: "card", type: "income", amount: 5.25, date: "2025-01-21" }),
      testMovement({ accountId: "card", type: "transfer", targetAccountId: "bank", amount: 999, date: "2025-01-22" }),
      testMovement({ accountId: "bank", type: "transfer", targetAccountId: "card", amount: 999, date: "2025-01-22" }),
      testMovement({ accountId: "bank", amount: 999, date: "2025-01-22" }),
      testMovement({ accountId: "card", amount: 10, date: "2025-02-03" }),
      testMovement({ accountId: "card", amount: 10, date: "2025-03-03" }),
      testMovement({ accountId: "card", type: "income", amount: 60, date: "2025-03-04" }),
    ];
    const statements = generateCardStatements([card], movements, "2025-04-01", []);
    expect(statements.map((statement) => [statement.periodEnd, statement.amount])).toEqual([
      ["2025-01-31", 50.25],
      ["2025-02-28", 10],
    ]);
  });

  it("never fills gaps before the latest stored statement and starts a later period after it", () => {
    const card = testCard({ startDate: "2025-01-01", statementClosingDay: 15 });
    const movements = [
      testMovement({ accountId: "card", amount: 10, date: "2025-01-05" }),
      testMovement({ accountId: "card", amount: 20, date: "2025-02-10" }),
      testMovement({ accountId: "card", amount: 40, date: "2025-03-10" }),
    ];
    const stored = [{ id: "ccstmt:card:2025-03-01", cardAccountId: "card", periodEnd: "2025-03-01" }];
    const statements = generateCardStatements([card], movements, "2025-04-20", stored);
    expect(statements.map((statement) => [statement.periodStart, statement.periodEnd, statement.amount])).toEqual([["2025-03-02", "2025-03-15", 40]]);
  });

  it("issues again a stored statement after the gap before it, without the opening debt, and the periods after it", () => {
    const card = testCard({ startDate: "2025-01-10", openingBalance: -100 });
    const movements = [
      testMovement({ accountId: "card", amount: 10, date: "2025-01-20" }),
      testMovement({ accountId: "card", amount: 20, date: "2025-02-10" }),
      testMovement({ accountId: "card", amount: 2.5, date: "2025-02-28" }),
      testMovement({ accountId: "other-card", amount: 500, date: "2025-02-11" }),
      testMovement({ accountId: "card", amount: 40, date: "2025-03-10" }),
    ];
    const stored = [
      { id: "ccstmt:card:2025-02-28", cardAccountId: "card", periodEnd: "2025-02-28" },
      { id: "ccstmt:card:2024-12-31", cardAccountId: "card", periodEnd: "2024-12-31" },
      { id: "ccstmt:other-card:2025-03-31", cardAccountId: "other-card", periodEnd: "2025-03-31" },
    ];
    const statements = generateCardStatements([card], movements, "2025-04-02", stored);
    expect(statements.map((statement) => [statement.periodStart, statement.periodEnd, statement.amount])).toEqual([
      ["2025-02-01", "2025-02-28", 22.5],
      ["2025-03-01", "2025-03-31", 40],
    ]);
  });

  it("leaves the opening debt out of a first period when statements of an earlier start are stored", () => {
    const card = testCard({ startDate: "2025-01-10", openingBalance: -100 });
    const movements = [testMovement({ accountId: "card", amount: 10, date: "2025-01-20" })];
    const statements = generateCardStatements([card], movements, "2025-02-02", [{ id: "ccstmt:card:2024-12-31", cardAccountId: "card", periodEnd: "2024-12-31" }]);
    expect(statements.map((statement) => statement.amount)).toEqual([10]);
  });

  it("stops at today: a period ending today is still open", () => {
    const card = testCard({ startDate: "2025-01-01" });
    const movements = [testMovement({ accountId: "card", amount: 10, date: "2025-01-05" }), testMovement({ accountId: "card", amount: 99, date: "2025-03-05" })];
    expect(generateCardStatements([card], movements, "2025-01-31", [])).toEqual([]);
    expect(generateCardStatements([card], movements, "2025-02-01", [])).toHaveLength(1);
  });
});

describe("card figures", () => {
  it.each([
    [-250, 1000, 250, 750, 25],
    [120, 1000, 0, 1120, 0],
    [-250, 0, 250, -250, 0],
    [-333, 1000, 333, 667, 33],
  ])("balance %s with limit %s: due %s, available %s, %s% used", (balance, limit, due, available, used) => {
    expect(cardDebt(balance)).toBe(due);
    expect(cardAvailableCredit(limit, balance)).toBe(available);
    expect(cardLimitUsedPercent(balance, limit)).toBe(used);
  });

  it("leaves the budget minus this period's spending, without movements left out of analytics", () => {
    const card = { ...testCard({ startDate: "2025-01-01", openingBalance: -500 }), monthlyBudget: 300 };
    const movements = [
      testMovement({ accountId: "card", amount: 120, date: "2025-03-03" }),
      testMovement({ accountId: "card", amount: 80, date: "2025-03-04", excludedFromAnalytics: true }),
      testMovement({ accountId: "card", amount: 50, date: "2025-02-27" }),
      testMovement({ accountId: "bank", amount: 70, date: "2025-03-05" }),
      // The closing day belongs to the period.
      testMovement({ accountId: "card", amount: 15, date: "2025-03-31" }),
      testMovement({ accountId: "card", amount: 25, date: "2025-04-01" }),
    ];
    expect(cardRemainingBudget(card, movements, "2025-03-10")).toBe(165);
    expect(cardRemainingBudget({ ...card, monthlyBudget: null }, movements, "2025-03-10")).toBeNull();
  });
});

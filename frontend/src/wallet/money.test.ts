import { describe, expect, it } from "vitest";
import { accountBalance, accountBalanceAt, accountBalances, roundMoney } from "./money";
import { testMovement as movement } from "./testing";

describe("roundMoney", () => {
  it.each([
    [1.005, 1],
    [2.675, 2.68],
    [1.255, 1.25],
    [0.125, 0.13],
    [10.994999, 10.99],
    [19.999, 20],
    [1234.565, 1234.57],
    [0, 0],
    [-5, 0],
    [-0.004, 0],
    [Number.NaN, 0],
    [Number.POSITIVE_INFINITY, 0],
    [Number.NEGATIVE_INFINITY, 0],
  ])("rounds %s to %s", (input, expected) => {
    expect(roundMoney(input)).toBe(expected);
  });
});

describe("balances", () => {
  const bank = { id: "bank", balance: 1000.1 };
  const cash = { id: "cash", balance: 20 };
  const movements = [
    movement({ type: "income", amount: 1500.55, date: "2025-03-01" }),
    movement({ type: "expense", amount: 0.1, date: "2025-03-02" }),
    movement({ type: "expense", amount: 0.2, date: "2025-03-02" }),
    movement({ type: "investment", amount: 300, date: "2025-03-05" }),
    movement({ type: "transfer", amount: 100.33, targetAccountId: "cash", date: "2025-03-06" }),
    movement({ type: "transfer", amount: 5, accountId: "cash", targetAccountId: "bank", date: "2025-03-07" }),
    movement({ type: "expense", amount: 49.99, date: "2099-01-01" }),
  ];

  it("starts from the opening balance and applies every movement to the cent", () => {
    expect(accountBalance(bank, movements).toFixed(2)).toBe("2055.03");
    expect(accountBalance(cash, movements).toFixed(2)).toBe("115.33");
  });

  it("counts a future movement in the balance but not in the balance of today", () => {
    expect(accountBalanceAt(bank, movements, "2025-03-31").toFixed(2)).toBe("2105.02");
    expect(accountBalanceAt(bank, movements, "2025-03-04").toFixed(2)).toBe("2500.35");
  });

  it("counts a movement dated on the day asked, not one of the day after", () => {
    const onTheDay = [movement({ type: "income", amount: 7.5, date: "2025-03-04" }), movement({ type: "income", amount: 1, date: "2025-03-05" })];
    expect(accountBalanceAt(bank, onTheDay, "2025-03-04")).toBeCloseTo(1007.6, 9);
  });

  it("moves money into another account only by a transfer", () => {
    // An expense or income edited from a transfer may still name the account it went to.
    const stale = [
      movement({ type: "expense", amount: 30, targetAccountId: "cash" }),
      movement({ type: "income", amount: 12, targetAccountId: "cash" }),
    ];
    const balances = accountBalances([bank, cash], stale);
    expect(balances.get("bank")).toBeCloseTo(982.1, 9);
    expect(balances.get("cash")).toBe(20);
  });

  it("ignores movements of accounts it was not asked about", () => {
    const balances = accountBalances([cash], movements);
    expect([...balances.keys()]).toEqual(["cash"]);
  });
});

import { describe, expect, it } from "vitest";
import { investmentDetailStats, investmentFigures, investmentSummary, investmentTimeline } from "./investments";
import type { InvestmentSnapshot, WalletInvestment } from "./types";

const snapshot = (month: string, totalValue: number, fields: Partial<InvestmentSnapshot> = {}): InvestmentSnapshot => ({
  id: `${fields.investmentId ?? "etf"}-${month}`,
  investmentId: "etf",
  referenceMonth: month,
  totalValue,
  contributions: 0,
  withdrawals: 0,
  notes: "",
  source: "manual",
  isEstimated: false,
  createdAt: "2025-01-01T00:00:00.000Z",
  updatedAt: `${month}-01T00:00:00.000Z`,
  ...fields,
});

const investment = (id: string): WalletInvestment => ({
  id,
  name: id,
  type: "stock_etf",
  platform: "",
  withdrawalAccountId: null,
  notes: "",
  targetAmount: null,
  currency: "EUR",
  createdOn: "2025-01-01",
  createdAt: "2025-01-01T00:00:00.000Z",
  updatedAt: "2025-01-01T00:00:00.000Z",
});

describe("investment timeline", () => {
  it("estimates months without a valuation from the last one and computes returns on the real ones", () => {
    const timeline = investmentTimeline([snapshot("2025-04", 1200), snapshot("2025-01", 1000, { contributions: 1000 })]);
    expect(timeline.map((point) => [point.referenceMonth, point.totalValue, point.isEstimated, point.investedCapital, point.monthlyReturn, point.monthlyReturnPercent])).toEqual([
      ["2025-01", 1000, false, 1000, 0, 0],
      ["2025-02", 1000, true, 1000, 0, 0],
      ["2025-03", 1000, true, 1000, 0, 0],
      ["2025-04", 1200, false, 1000, 200, 20],
    ]);
    expect(timeline[1]).toMatchObject({ id: "etf-2025-02-estimated", source: "automatic", notes: "", contributions: 0 });
    expect(timeline[3]).toMatchObject({ profit: 200, profitPercent: 20 });
  });

  it("uses the last updated valuation of a month, counts withdrawals and leaves estimated rows out", () => {
    const timeline = investmentTimeline([
      snapshot("2025-01", 500, { contributions: 500, updatedAt: "2025-01-02T00:00:00.000Z", id: "old" }),
      snapshot("2025-01", 520, { contributions: 500, updatedAt: "2025-01-05T00:00:00.000Z", id: "new" }),
      snapshot("2025-02", 400, { withdrawals: 150 }),
      snapshot("2025-03", 9999, { isEstimated: true }),
    ]);
    expect(timeline.map((point) => [point.id, point.investedCapital, point.monthlyReturn])).toEqual([
      ["new", 500, 20],
      ["etf-2025-02", 350, 30],
    ]);
  });

  it("is empty without real valuations", () => {
    expect(investmentTimeline([snapshot("2025-01", 10, { isEstimated: true })])).toEqual([]);
    expect(investmentSummary(investment("etf"), [])).toMatchObject({ currentValue: 0, latestSnapshot: null });
  });
});

describe("investment figures", () => {
  const summaries = [
    investmentSummary(investment("etf"), [snapshot("2025-01", 1000, { contributions: 1000 }), snapshot("2025-03", 1100)]),
    investmentSummary(investment("gold"), [
      snapshot("2025-02", 500, { investmentId: "gold", contributions: 400 }),
      snapshot("2025-03", 450, { investmentId: "gold" }),
    ]),
  ];

  it.each([
    ["the last valuations", null, { currentValue: 1550, investedCapital: 1400, profit: 150, monthReturn: null }],
    ["February", "2025-02", { currentValue: 1500, investedCapital: 1400, profit: 100, monthReturn: 100, monthReturnPercent: 10 }],
    ["March", "2025-03", { currentValue: 1550, monthReturn: 50, monthReturnPercent: 50 / 1500 * 100 }],
    ["a month before any valuation", "2024-12", { currentValue: 0, investedCapital: 0, profitPercent: 0, monthReturn: 0 }],
  ])("at %s", (_case, month, expected) => {
    expect(investmentFigures(summaries, month)).toMatchObject(expected);
  });

  it("gives best and worst months, average return, peak and drawdown", () => {
    const points = investmentTimeline([
      snapshot("2025-01", 1000, { contributions: 1000 }),
      snapshot("2025-02", 1300),
      snapshot("2025-03", 900),
      snapshot("2025-04", 1000),
    ]);
    const stats = investmentDetailStats(points);
    expect(stats.bestMonth?.referenceMonth).toBe("2025-02");
    expect(stats.worstMonth?.referenceMonth).toBe("2025-03");
    expect(stats.averageMonthlyReturn).toBe(0);
    expect(stats.peakValue).toBe(1300);
    expect(stats.maxDrawdown).toBe(-400);
  });
});

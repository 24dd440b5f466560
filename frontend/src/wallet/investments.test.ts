import { describe, expect, it } from "vitest";
import { filterInvestments, forecastInvestmentValue, investmentDetailStats, investmentFigures, investmentSummary, investmentTimeline, type InvestmentGroup, type InvestmentSort } from "./investments";
import { testInvestment as investment, testSnapshot as snapshot } from "./testing";
import type { WalletInvestment } from "./types";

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

describe("investment timeline order", () => {
  it("orders valuations by month, then keeps a month's last updated one, whatever order they come in", () => {
    // January's valuation was corrected after March's was entered.
    const timeline = investmentTimeline([
      snapshot("2025-03", 1300, { updatedAt: "2025-03-31T00:00:00.000Z" }),
      snapshot("2025-01", 990, { id: "corrected", contributions: 1000, updatedAt: "2025-04-02T00:00:00.000Z" }),
      snapshot("2025-01", 1000, { id: "first", contributions: 1000, updatedAt: "2025-01-31T00:00:00.000Z" }),
    ]);
    expect(timeline.map((point) => [point.referenceMonth, point.id, point.totalValue])).toEqual([
      ["2025-01", "corrected", 990],
      ["2025-02", "etf-2025-02-estimated", 990],
      ["2025-03", "etf-2025-03", 1300],
    ]);
  });

  it("gives no profit percentage while nothing is invested", () => {
    const [point] = investmentTimeline([snapshot("2025-01", 500)]);
    expect(point).toMatchObject({ investedCapital: 0, profit: 500, profitPercent: 0 });
  });

  it("sums up one investment from its own valuations only", () => {
    const summary = investmentSummary(investment("etf"), [
      snapshot("2025-01", 1000, { contributions: 1000 }),
      snapshot("2025-02", 9000, { investmentId: "gold", contributions: 100 }),
      snapshot("2025-03", 1100),
    ]);
    expect(summary.snapshots.map((entry) => entry.id)).toEqual(["etf-2025-01", "etf-2025-03"]);
    expect(summary).toMatchObject({ currentValue: 1100, investedCapital: 1000, profit: 100, profitPercent: 10 });
    expect(summary.latestSnapshot?.referenceMonth).toBe("2025-03");
  });
});

describe("investment figures of a month", () => {
  // The ETF loses 100 in March while 200 is withdrawn; the deposit's last valuation is January's.
  const summaries = [
    investmentSummary(investment("etf"), [
      snapshot("2025-01", 1000, { contributions: 1000 }),
      snapshot("2025-02", 1300),
      snapshot("2025-03", 1000, { withdrawals: 200 }),
    ]),
    investmentSummary(investment("deposit"), [snapshot("2025-01", 450, { investmentId: "deposit", contributions: 400 })]),
  ];

  it("measures the month's return against the value the month began with, over the investments valued in it", () => {
    const march = investmentFigures(summaries, "2025-03");
    expect(march).toMatchObject({ currentValue: 1450, investedCapital: 1200, profit: 250, monthReturn: -100 });
    expect(march.profitPercent).toBeCloseTo((250 / 1200) * 100, 9);
    expect(march.monthReturnPercent).toBeCloseTo((-100 / 1300) * 100, 9);
  });

  it("gives no return percentage for a month that began from nothing", () => {
    expect(investmentFigures(summaries, "2025-01")).toMatchObject({ monthReturn: 50, monthReturnPercent: 0 });
  });

  it("keeps each investment's value at the current month for the forecast", () => {
    expect([forecastInvestmentValue(summaries, "2025-02"), forecastInvestmentValue(summaries, "2025-12"), forecastInvestmentValue(summaries, "2024-12")]).toEqual([
      1300 + 450,
      1000 + 450,
      0,
    ]);
  });

  it("gives the last point and the mean monthly return, nothing for an empty timeline", () => {
    const points = investmentTimeline([snapshot("2025-01", 1000, { contributions: 1000 }), snapshot("2025-02", 1300), snapshot("2025-03", 1200)]);
    const stats = investmentDetailStats(points);
    expect(stats.last?.referenceMonth).toBe("2025-03");
    expect(stats.averageMonthlyReturn).toBeCloseTo(200 / 3, 9);
    expect(investmentDetailStats([])).toEqual({ last: null, bestMonth: null, worstMonth: null, averageMonthlyReturn: 0, peakValue: 0, maxDrawdown: 0 });
  });
});

describe("investment list", () => {
  // Listed in none of the orders asked for.
  const summaries = [
    investmentSummary(investment("coin", { name: "Crypto", type: "crypto", platform: "Exchange" }), []),
    investmentSummary(investment("btp", { name: "btp valore", type: "btp", platform: "Banca" }), [
      snapshot("2025-05", 500, { investmentId: "btp", contributions: 520 }),
    ]),
    investmentSummary(investment("gold", { name: "Oro", type: "gold", platform: "Fineco" }), [
      snapshot("2025-01", 800, { investmentId: "gold", contributions: 500 }),
    ]),
    investmentSummary(investment("world", { name: "Azioni Mondo", type: "stock_etf", platform: "Fineco" }), [
      snapshot("2025-01", 1000, { investmentId: "world", contributions: 1000 }),
      snapshot("2025-03", 1100, { investmentId: "world" }),
    ]),
  ];
  const labels: Partial<Record<WalletInvestment["type"], string>> = { stock_etf: "ETF azionario", gold: "Oro fisico", btp: "BTP" };
  const typeLabel = (type: WalletInvestment["type"]) => labels[type] ?? type;

  it.each<[string, InvestmentGroup, InvestmentSort, string[]]>([
    ["", "all", "updated", ["btp", "world", "gold", "coin"]],
    ["", "all", "value", ["world", "gold", "btp", "coin"]],
    ["", "all", "profit", ["gold", "world", "coin", "btp"]],
    ["", "all", "name", ["world", "btp", "coin", "gold"]],
    ["  FINECO ", "all", "name", ["world", "gold"]],
    ["  FINECO ", "all", "updated", ["world", "gold"]],
    ["fisico", "all", "value", ["gold"]],
    ["", "etf", "value", ["world"]],
    ["valore", "bonds", "value", ["btp"]],
    ["fineco", "bonds", "value", []],
  ])("search %j in %s sorted by %s", (search, group, sort, expected) => {
    const list = filterInvestments(summaries, { search, group, sort, typeLabel, locale: "it-IT" });
    expect(list.map((summary) => summary.investment.id)).toEqual(expected);
  });
});

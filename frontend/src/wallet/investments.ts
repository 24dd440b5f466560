// Investments: the month-by-month timeline of valuations, summaries and the page's figures.
import { monthsBetween } from "./calendar";
import type { InvestmentSnapshot, InvestmentType, WalletInvestment } from "./types";

export interface TimelinePoint extends InvestmentSnapshot {
  investedCapital: number;
  profit: number;
  profitPercent: number;
  monthlyReturn: number;
  monthlyReturnPercent: number;
}

export interface InvestmentSummary {
  investment: WalletInvestment;
  snapshots: InvestmentSnapshot[];
  timeline: TimelinePoint[];
  currentValue: number;
  investedCapital: number;
  profit: number;
  profitPercent: number;
  latestSnapshot: TimelinePoint | null;
}

/** Every month from the first to the last valuation, months without one estimated from the last before. */
export function investmentTimeline(snapshots: readonly InvestmentSnapshot[]): TimelinePoint[] {
  const real = snapshots
    .filter((snapshot) => !snapshot.isEstimated)
    .sort((a, b) =>
      a.referenceMonth !== b.referenceMonth ? (a.referenceMonth < b.referenceMonth ? -1 : 1) : a.updatedAt < b.updatedAt ? -1 : a.updatedAt > b.updatedAt ? 1 : 0,
    );
  if (real.length === 0) return [];
  const byMonth = new Map<string, InvestmentSnapshot>();
  for (const snapshot of real) byMonth.set(snapshot.referenceMonth, snapshot);
  const points: TimelinePoint[] = [];
  let last: InvestmentSnapshot | null = null;
  let invested = 0;
  let previousValue = 0;
  for (const month of monthsBetween(real[0].referenceMonth, real[real.length - 1].referenceMonth)) {
    let snapshot = byMonth.get(month);
    if (snapshot) last = snapshot;
    else if (last) {
      snapshot = {
        ...last,
        id: `${last.investmentId}-${month}-estimated`,
        referenceMonth: month,
        contributions: 0,
        withdrawals: 0,
        notes: "",
        source: "automatic",
        isEstimated: true,
      };
    }
    if (!snapshot) continue;
    invested += snapshot.contributions - snapshot.withdrawals;
    const value = snapshot.totalValue;
    const monthlyReturn = value - previousValue - snapshot.contributions + snapshot.withdrawals;
    const profit = value - invested;
    points.push({
      ...snapshot,
      investedCapital: invested,
      profit,
      profitPercent: invested > 0 ? (profit / invested) * 100 : 0,
      monthlyReturn,
      monthlyReturnPercent: previousValue > 0 ? (monthlyReturn / previousValue) * 100 : 0,
    });
    previousValue = value;
  }
  return points;
}

export function investmentSummary(investment: WalletInvestment, allSnapshots: readonly InvestmentSnapshot[]): InvestmentSummary {
  const snapshots = allSnapshots.filter((snapshot) => snapshot.investmentId === investment.id);
  const timeline = investmentTimeline(snapshots);
  const last = timeline.length > 0 ? timeline[timeline.length - 1] : null;
  return {
    investment,
    snapshots,
    timeline,
    currentValue: last?.totalValue ?? 0,
    investedCapital: last?.investedCapital ?? 0,
    profit: last?.profit ?? 0,
    profitPercent: last?.profitPercent ?? 0,
    latestSnapshot: last,
  };
}

/** The last point not after the month (the last point when no month is given). */
export function pointAtMonth(timeline: readonly TimelinePoint[], month: string | null): TimelinePoint | null {
  for (let index = timeline.length - 1; index >= 0; index--) {
    if (month === null || timeline[index].referenceMonth <= month) return timeline[index];
  }
  return null;
}

export interface InvestmentFigures {
  currentValue: number;
  investedCapital: number;
  profit: number;
  profitPercent: number;
  /** The selected month's return, null without a selected month. */
  monthReturn: number | null;
  monthReturnPercent: number | null;
}

/** The investments tab's figures at the selected month (or at the last valuation). */
export function investmentFigures(summaries: readonly InvestmentSummary[], selectedMonth: string | null): InvestmentFigures {
  const points = summaries.map((summary) => pointAtMonth(summary.timeline, selectedMonth)).filter((point): point is TimelinePoint => point !== null);
  const currentValue = points.reduce((sum, point) => sum + point.totalValue, 0);
  const investedCapital = points.reduce((sum, point) => sum + point.investedCapital, 0);
  const profit = currentValue - investedCapital;
  let monthReturn: number | null = null;
  let monthReturnPercent: number | null = null;
  if (selectedMonth !== null) {
    const ofMonth = points.filter((point) => point.referenceMonth === selectedMonth);
    monthReturn = ofMonth.reduce((sum, point) => sum + point.monthlyReturn, 0);
    const base = ofMonth.reduce((sum, point) => sum + (point.totalValue - point.monthlyReturn - point.contributions + point.withdrawals), 0);
    monthReturnPercent = base > 0 ? (monthReturn / base) * 100 : 0;
  }
  return {
    currentValue,
    investedCapital,
    profit,
    profitPercent: investedCapital > 0 ? (profit / investedCapital) * 100 : 0,
    monthReturn,
    monthReturnPercent,
  };
}

/** The value the forecast keeps constant: every investment's last point not after the current month. */
export function forecastInvestmentValue(summaries: readonly InvestmentSummary[], currentMonth: string): number {
  return summaries.reduce((sum, summary) => sum + (pointAtMonth(summary.timeline, currentMonth)?.totalValue ?? 0), 0);
}

export interface InvestmentDetailStats {
  last: TimelinePoint | null;
  bestMonth: TimelinePoint | null;
  worstMonth: TimelinePoint | null;
  averageMonthlyReturn: number;
  peakValue: number;
  maxDrawdown: number;
}

export function investmentDetailStats(points: readonly TimelinePoint[]): InvestmentDetailStats {
  let best: TimelinePoint | null = null;
  let worst: TimelinePoint | null = null;
  let highest = Number.NEGATIVE_INFINITY;
  let drawdown = 0;
  let peak = 0;
  for (const point of points) {
    if (best === null || point.monthlyReturn > best.monthlyReturn) best = point;
    if (worst === null || point.monthlyReturn < worst.monthlyReturn) worst = point;
    highest = Math.max(highest, point.totalValue);
    drawdown = Math.min(drawdown, point.totalValue - highest);
    peak = Math.max(peak, point.totalValue);
  }
  return {
    last: points.length > 0 ? points[points.length - 1] : null,
    bestMonth: best,
    worstMonth: worst,
    averageMonthlyReturn: points.length > 0 ? points.reduce((sum, point) => sum + point.monthlyReturn, 0) / points.length : 0,
    peakValue: peak,
    maxDrawdown: drawdown,
  };
}

export const INVESTMENT_GROUPS = ["all", "etf", "stocks", "bonds", "crypto", "funds", "realEstate", "other"] as const;
export type InvestmentGroup = (typeof INVESTMENT_GROUPS)[number];

const GROUP_OF_TYPE: Readonly<Record<InvestmentType, Exclude<InvestmentGroup, "all">>> = {
  stock_etf: "etf",
  bond_etf: "etf",
  balanced_etf: "etf",
  money_market_etf: "etf",
  mutual_fund: "funds",
  pension_fund: "funds",
  stock: "stocks",
  bond: "bonds",
  btp: "bonds",
  bot: "bonds",
  reit: "realEstate",
  real_estate: "realEstate",
  crypto: "crypto",
  gold: "other",
  silver: "other",
  deposit_account: "other",
  crowdfunding: "other",
  p2p_lending: "other",
  other: "other",
};

export const investmentGroupOf = (type: InvestmentType) => GROUP_OF_TYPE[type];

export const INVESTMENT_SORTS = ["updated", "value", "profit", "name"] as const;
export type InvestmentSort = (typeof INVESTMENT_SORTS)[number];

/** The list's search (name, type label, platform), group filter and order. */
export function filterInvestments(
  summaries: readonly InvestmentSummary[],
  options: { search: string; group: InvestmentGroup; sort: InvestmentSort; typeLabel: (type: InvestmentType) => string; locale: string },
): InvestmentSummary[] {
  const needle = options.search.trim().toLocaleLowerCase(options.locale);
  const list = summaries.filter((summary) => {
    const { investment } = summary;
    if (options.group !== "all" && investmentGroupOf(investment.type) !== options.group) return false;
    if (needle === "") return true;
    return [investment.name, options.typeLabel(investment.type), investment.platform].some((text) =>
      text.toLocaleLowerCase(options.locale).includes(needle),
    );
  });
  const month = (summary: InvestmentSummary) => summary.latestSnapshot?.referenceMonth ?? "";
  const byName = (a: InvestmentSummary, b: InvestmentSummary) => a.investment.name.localeCompare(b.investment.name, options.locale, { sensitivity: "base" });
  const comparators: Record<InvestmentSort, (a: InvestmentSummary, b: InvestmentSummary) => number> = {
    updated: (a, b) => (month(a) === month(b) ? 0 : month(a) < month(b) ? 1 : -1),
    value: (a, b) => b.currentValue - a.currentValue,
    profit: (a, b) => b.profit - a.profit,
    name: byName,
  };
  return list.sort(comparators[options.sort]);
}

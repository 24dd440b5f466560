// What the wallet page derives from the records: periods, movement lists, month figures,
// the balance trend, category totals and the report tables.
import { formatDate, lastDayOfMonth, monthText } from "../calendar";
import type { TaxReserve } from "../tax";
import type { CategoryType, WalletAccount, WalletCategory, WalletTransaction } from "../types";

export interface Period {
  year: number;
  /** 1-12, or null for the whole year. */
  month: number | null;
}

/** The first and last day of the period. */
export function periodRange(period: Period): { from: string; to: string } {
  if (period.month === null) return { from: formatDate(period.year, 1, 1), to: formatDate(period.year, 12, 31) };
  return { from: formatDate(period.year, period.month, 1), to: lastDayOfMonth(period.year, period.month) };
}

/** One step back or forward: a month when one is selected (crossing years), else a year. */
export function stepPeriod(period: Period, direction: -1 | 1, byYear: boolean): Period {
  if (byYear || period.month === null) return { ...period, year: period.year + direction };
  const index = period.year * 12 + (period.month - 1) + direction;
  return { year: Math.floor(index / 12), month: (index % 12) + 1 };
}

/** A test of whether a date lies in the period (its range worked out once). */
export function periodTest(period: Period): (date: string) => boolean {
  const { from, to } = periodRange(period);
  return (date) => date >= from && date <= to;
}

/** The date a new movement proposes: today in the current period, else the period's first day. */
export function defaultMovementDate(period: Period, today: string): string {
  if (period.month === null) return today.startsWith(`${period.year}-`) ? today : formatDate(period.year, 1, 1);
  return today.startsWith(`${monthText(period.year, period.month)}-`) ? today : formatDate(period.year, period.month, 1);
}

export type MovementSort = "date-desc" | "date-asc" | "amount-desc" | "amount-asc";

export interface MovementFilters {
  search: string;
  account: string;
  category: string;
  sort: MovementSort;
}

export const DEFAULT_FILTERS: MovementFilters = { search: "", account: "all", category: "all", sort: "date-desc" };

const newestFirst = (a: WalletTransaction, b: WalletTransaction) =>
  a.date !== b.date ? (a.date < b.date ? 1 : -1) : a.createdAt < b.createdAt ? 1 : a.createdAt > b.createdAt ? -1 : 0;

/** The period's movements matching the filters, in the chosen order. */
export function filterMovements(
  transactions: readonly WalletTransaction[],
  period: Period,
  filters: MovementFilters,
  categoryLabel: (id: string | null) => string,
  locale: string,
): WalletTransaction[] {
  const needle = filters.search.trim().toLocaleLowerCase(locale);
  const inPeriod = periodTest(period);
  const list = transactions.filter((transaction) => {
    if (!inPeriod(transaction.date)) return false;
    if (filters.account !== "all" && transaction.accountId !== filters.account && transaction.targetAccountId !== filters.account) return false;
    if (filters.category !== "all" && transaction.categoryId !== filters.category) return false;
    if (needle === "") return true;
    const texts = [transaction.description, ...transaction.tags, transaction.categoryId ? categoryLabel(transaction.categoryId) : ""];
    return texts.some((text) => text.toLocaleLowerCase(locale).includes(needle));
  });
  const comparators: Record<MovementSort, (a: WalletTransaction, b: WalletTransaction) => number> = {
    "date-desc": newestFirst,
    "date-asc": (a, b) => newestFirst(b, a),
    "amount-desc": (a, b) => b.amount - a.amount || newestFirst(a, b),
    "amount-asc": (a, b) => a.amount - b.amount || newestFirst(a, b),
  };
  return list.sort(comparators[filters.sort]);
}

export interface DayGroup {
  date: string;
  movements: WalletTransaction[];
}

/** Consecutive movements of one day together (the list is already in date order). */
export function groupByDay(movements: readonly WalletTransaction[]): DayGroup[] {
  const groups: DayGroup[] = [];
  for (const movement of movements) {
    const last = groups[groups.length - 1];
    if (last && last.date === movement.date) last.movements.push(movement);
    else groups.push({ date: movement.date, movements: [movement] });
  }
  return groups;
}

export interface PeriodFigures {
  income: number;
  expense: number;
  saving: number;
}

/** Income and expense of the period, without movements left out of analytics (transfers and investments never count). */
export function periodFigures(transactions: readonly WalletTransaction[], period: Period): PeriodFigures {
  let income = 0;
  let expense = 0;
  const inPeriod = periodTest(period);
  for (const transaction of transactions) {
    if (transaction.excludedFromAnalytics || !inPeriod(transaction.date)) continue;
    if (transaction.type === "income") income += transaction.amount;
    else if (transaction.type === "expense") expense += transaction.amount;
  }
  return { income, expense, saving: income - expense };
}

export interface BalanceTrend {
  values: number[];
  percent: number | null;
}

/**
 * The total balance at the end of each month of the year (up to the current month in the
 * current year, December for a past year, January for a future one).
 */
export function balanceTrend(input: {
  year: number;
  today: string;
  accounts: readonly WalletAccount[];
  transactions: readonly WalletTransaction[];
  investmentsValueAt: (month: string) => number;
  reserveAt: (date: string) => TaxReserve;
}): BalanceTrend {
  const currentYear = Number(input.today.slice(0, 4));
  const lastMonth = input.year < currentYear ? 12 : input.year > currentYear ? 1 : Number(input.today.slice(5, 7));
  const counted = new Set(input.accounts.filter((account) => account.includeInTotals).map((account) => account.id));
  // Each month's movements (month 0: everything before the year), then running sums.
  const byMonth = Array<number>(lastMonth + 1).fill(0);
  byMonth[0] = input.accounts.filter((account) => counted.has(account.id)).reduce((sum, account) => sum + account.balance, 0);
  const first = `${String(input.year).padStart(4, "0")}-`;
  const end = `${monthText(input.year, lastMonth)}-99`;
  for (const transaction of input.transactions) {
    if (transaction.date > end) continue;
    const month = transaction.date < first ? 0 : Number(transaction.date.slice(5, 7));
    let effect = 0;
    if (counted.has(transaction.accountId)) effect += transaction.type === "income" ? transaction.amount : -transaction.amount;
    if (transaction.type === "transfer" && transaction.targetAccountId !== null && counted.has(transaction.targetAccountId)) effect += transaction.amount;
    byMonth[month] += effect;
  }
  const values: number[] = [];
  let running = byMonth[0];
  for (let month = 1; month <= lastMonth; month++) {
    running += byMonth[month];
    const monthKey = monthText(input.year, month);
    values.push(running + input.investmentsValueAt(monthKey) - input.reserveAt(`${monthKey}-99`).totalDeduction(input.accounts));
  }
  const [previous, last] = values.slice(-2);
  const percent = values.length >= 2 && previous !== 0 ? ((last - previous) / Math.abs(previous)) * 100 : null;
  return { values, percent };
}

export interface CategoryTotal {
  category: WalletCategory | null;
  total: number;
}

/** The period's income or expense by category (uncategorised last), largest first, totals above 0 only. */
export function categoryTotals(
  transactions: readonly WalletTransaction[],
  categories: readonly WalletCategory[],
  period: Period,
  type: CategoryType,
): CategoryTotal[] {
  const totals = new Map<string | null, number>();
  const inPeriod = periodTest(period);
  const known = new Set(categories.map((category) => category.id));
  for (const transaction of transactions) {
    if (transaction.type !== type || transaction.excludedFromAnalytics || !inPeriod(transaction.date)) continue;
    const key = transaction.categoryId && known.has(transaction.categoryId) ? transaction.categoryId : null;
    totals.set(key, (totals.get(key) ?? 0) + transaction.amount);
  }
  return [...totals.entries()]
    .filter(([, total]) => total > 0)
    .map(([id, total]) => ({ category: categories.find((category) => category.id === id) ?? null, total }))
    .sort((a, b) => b.total - a.total);
}

export interface ReportRow {
  category: WalletCategory | null;
  months: number[];
  total: number;
}

export interface ReportTable {
  rows: ReportRow[];
  monthTotals: number[];
  total: number;
  /** The largest single month of any row (for shading). */
  largestMonth: number;
}

/** One row per category of the type (by position, then name), twelve months and a total; uncategorised last when it has a total. */
export function reportTable(transactions: readonly WalletTransaction[], categories: readonly WalletCategory[], year: number, type: CategoryType, locale: string): ReportTable {
  const ofType = categories
    .filter((category) => category.type === type)
    .sort((a, b) => a.position - b.position || a.name.localeCompare(b.name, locale, { sensitivity: "base" }));
  const known = new Set(ofType.map((category) => category.id));
  const byCategory = new Map<string | null, number[]>([...ofType.map((category) => [category.id, Array(12).fill(0)] as [string, number[]]), [null, Array(12).fill(0)]]);
  const prefix = `${String(year).padStart(4, "0")}-`;
  for (const transaction of transactions) {
    if (transaction.type !== type || transaction.excludedFromAnalytics || !transaction.date.startsWith(prefix)) continue;
    const month = Number(transaction.date.slice(5, 7)) - 1;
    if (!(month >= 0 && month < 12)) continue;
    const key = transaction.categoryId && known.has(transaction.categoryId) ? transaction.categoryId : null;
    byCategory.get(key)![month] += transaction.amount;
  }
  const rows: ReportRow[] = ofType.map((category) => {
    const months = byCategory.get(category.id)!;
    return { category, months, total: months.reduce((sum, value) => sum + value, 0) };
  });
  const uncategorised = byCategory.get(null)!;
  const uncategorisedTotal = uncategorised.reduce((sum, value) => sum + value, 0);
  if (uncategorisedTotal > 0) rows.push({ category: null, months: uncategorised, total: uncategorisedTotal });
  const monthTotals = Array.from({ length: 12 }, (_, month) => rows.reduce((sum, row) => sum + row.months[month], 0));
  return {
    rows,
    monthTotals,
    total: monthTotals.reduce((sum, value) => sum + value, 0),
    largestMonth: Math.max(0, ...rows.flatMap((row) => row.months)),
  };
}

/** An account's share of the total: |balance| over the sum of |balance| of the accounts counted in the totals. */
export function accountShare(balance: number, countedBalances: readonly number[]): number {
  const sum = countedBalances.reduce((total, value) => total + Math.abs(value), 0);
  return sum > 0 ? (Math.abs(balance) / sum) * 100 : 0;
}

/** What the account's movements of the period brought in and took out. */
export function accountFlows(accountId: string, movements: readonly WalletTransaction[]): { incoming: number; outgoing: number; net: number } {
  let incoming = 0;
  let outgoing = 0;
  for (const movement of movements) {
    if (movement.excludedFromAnalytics) continue;
    if (movement.accountId === accountId) {
      if (movement.type === "income") incoming += movement.amount;
      else outgoing += movement.amount;
    }
    if (movement.type === "transfer" && movement.targetAccountId === accountId) incoming += movement.amount;
  }
  return { incoming, outgoing, net: incoming - outgoing };
}

// The forecast: planned entries, subscriptions and card statements over the current month
// and the next eleven (entries from twelve months back), and the projected balances.
import { addDays, addMonths, clampedDate, firstDayOfMonth, lastDayOfMonth, laterDate, monthText, parseCalendarDate } from "./calendar";
import { nextStatementPeriod, statementAmount, statementDueDate, statementPeriodFor } from "./cards";
import { isVirtualInvestmentAccountId, MONEY_TOLERANCE } from "./constants";
import { accountBalances } from "./money";
import { isDateDue, renewalCharge, renewalsInRange } from "./subscriptions/renewal";
import type { Subscription } from "./subscriptions/types";
import { buildTaxReserve, parseTaxRecords } from "./tax";
import type { CreditCardStatement, ForecastEntry, ForecastFrequency, TaxRecord, WalletAccount, WalletCreditCard, WalletTransaction } from "./types";

export const FORECAST_MONTHS = 12;
export const FORECAST_FREQUENCY_MONTHS: Readonly<Record<ForecastFrequency, number>> = {
  once: 0,
  monthly: 1,
  bimonthly: 2,
  quarterly: 3,
  semiannual: 6,
  yearly: 12,
};

export type OccurrenceSource = "entry" | "subscription" | "credit-card-statement" | "credit-card-estimate";

export interface ForecastOccurrence {
  key: string;
  sourceId: string;
  sourceType: OccurrenceSource;
  type: "income" | "expense" | "transfer";
  amount: number;
  accountId: string;
  targetAccountId: string | null;
  categoryId: string | null;
  date: string;
  description: string;
  frequency: ForecastFrequency;
  isConfirmed: boolean;
  isOverdue: boolean;
  isConfirmable: boolean;
}

export interface ForecastRange {
  currentMonth: string;
  backfillStart: string;
  horizonEnd: string;
}

export function forecastRange(today: string): ForecastRange {
  const parts = parseCalendarDate(today) ?? { year: 1970, month: 1, day: 1 };
  const horizon = addMonths(parts.year, parts.month, FORECAST_MONTHS - 1);
  const backfill = addMonths(parts.year, parts.month, -12);
  return {
    currentMonth: monthText(parts.year, parts.month),
    backfillStart: firstDayOfMonth(backfill.year, backfill.month),
    horizonEnd: lastDayOfMonth(horizon.year, horizon.month),
  };
}

const MAX_ENTRY_OCCURRENCES = 600;

/** The dates of an entry from `from` to the earlier of its end and `to`; the start day never drifts. */
export function entryOccurrences(entry: ForecastEntry, from: string, to: string): ForecastOccurrence[] {
  const start = parseCalendarDate(entry.startDate);
  if (!entry.isActive || !start) return [];
  const last = entry.endDate && entry.endDate < to ? entry.endDate : to;
  const step = FORECAST_FREQUENCY_MONTHS[entry.frequency];
  const dates: string[] = [];
  if (step === 0) dates.push(entry.startDate);
  else {
    for (let n = 0; n < MAX_ENTRY_OCCURRENCES; n++) {
      const month = addMonths(start.year, start.month, n * step);
      const date = clampedDate(month.year, month.month, start.day);
      if (date > last) break;
      dates.push(date);
    }
  }
  const confirmed = new Set(entry.confirmedDates);
  return dates
    .filter((date) => date >= from && date <= last)
    .map((date) => ({
      key: `${entry.id}:${date}`,
      sourceId: entry.id,
      sourceType: "entry",
      type: entry.type,
      amount: entry.amount,
      accountId: entry.accountId,
      targetAccountId: null,
      categoryId: entry.categoryId,
      date,
      description: entry.description,
      frequency: entry.frequency,
      isConfirmed: confirmed.has(date),
      isOverdue: false,
      isConfirmable: true,
    }));
}

/** Renewals after today of the subscriptions that book into a wallet account and count in the totals. */
export function subscriptionOccurrences(subscriptions: readonly Subscription[], today: string, horizonEnd: string): ForecastOccurrence[] {
  const occurrences: ForecastOccurrence[] = [];
  for (const subscription of subscriptions) {
    if (subscription.status === "disattivato" || subscription.excludedFromTotals || !subscription.walletAccountId) continue;
    if (isDateDue(subscription.endDate, today)) continue;
    for (const date of renewalsInRange(subscription.renewalDate, subscription.frequency, today, horizonEnd, subscription.endDate)) {
      occurrences.push({
        key: `${subscription.id}:${date}`,
        sourceId: subscription.id,
        sourceType: "subscription",
        type: "expense",
        amount: renewalCharge(subscription, date),
        accountId: subscription.walletAccountId,
        targetAccountId: null,
        categoryId: subscription.walletCategoryId,
        date,
        description: subscription.name,
        frequency: subscription.frequency === "annuale" ? "yearly" : "monthly",
        isConfirmed: false,
        isOverdue: false,
        isConfirmable: false,
      });
    }
  }
  return occurrences;
}

type ForecastCard = Pick<
  WalletCreditCard,
  "accountId" | "billingAccountId" | "startDate" | "openingBalance" | "createdAt" | "statementClosingDay" | "paymentDueDay" | "paymentDueMonthOffset"
>;

const MAX_ESTIMATED_PERIODS = 36;

/** Closed statements still to pay, and estimates of the statements to come. */
export function cardForecastItems(input: {
  cards: readonly ForecastCard[];
  statements: readonly CreditCardStatement[];
  transactions: readonly Pick<WalletTransaction, "type" | "amount" | "accountId" | "date" | "createdAt">[];
  backfillStart: string;
  horizonEnd: string;
  today: string;
  planned: readonly ForecastOccurrence[];
}): ForecastOccurrence[] {
  const { cards, statements, backfillStart, horizonEnd, today } = input;
  const items: ForecastOccurrence[] = [];
  for (const statement of statements) {
    if (statement.status === "paid" || !statement.billingAccountId || statement.billingAccountId === statement.cardAccountId) continue;
    if (statement.amount <= 0 || statement.dueDate < backfillStart || statement.dueDate > horizonEnd) continue;
    items.push({
      key: `${statement.id}:${statement.dueDate}`,
      sourceId: statement.id,
      sourceType: "credit-card-statement",
      type: "transfer",
      amount: statement.amount,
      accountId: statement.billingAccountId,
      targetAccountId: statement.cardAccountId,
      categoryId: null,
      date: statement.dueDate,
      description: "Addebito carta",
      frequency: "once",
      isConfirmed: false,
      isOverdue: statement.dueDate <= today,
      isConfirmable: true,
    });
  }
  for (const card of cards) {
    if (!card.billingAccountId || card.billingAccountId === card.accountId) continue;
    const stored = statements.filter((statement) => statement.cardAccountId === card.accountId);
    const storedEnds = new Set(stored.map((statement) => statement.periodEnd));
    const latest = stored.reduce<string | null>((max, statement) => (max === null || statement.periodEnd > max ? statement.periodEnd : max), null);
    const movements = input.transactions.filter((transaction) => transaction.accountId === card.accountId);
    const planned = input.planned.filter((item) => item.accountId === card.accountId && !item.isConfirmed);
    let period = statementPeriodFor(card, laterDate(today, card.startDate));
    for (let count = 0; count < MAX_ESTIMATED_PERIODS; count++, period = nextStatementPeriod(card, period)) {
      const dueDate = statementDueDate(card, period.periodEnd);
      if (dueDate > horizonEnd) break;
      if (storedEnds.has(period.periodEnd)) continue;
      if (latest !== null && period.periodEnd <= latest) continue;
      const periodStart = latest !== null && period.periodStart <= latest ? addDays(latest, 1) : period.periodStart;
      const includeOpening = stored.length === 0 && card.startDate >= period.periodStart && card.startDate <= period.periodEnd;
      let estimate = statementAmount(card, movements, { periodStart, periodEnd: period.periodEnd }, includeOpening);
      for (const item of planned) {
        if (item.date < periodStart || item.date > period.periodEnd) continue;
        if (item.type === "expense") estimate += item.amount;
        else if (item.type === "income") estimate -= item.amount;
      }
      estimate = Math.max(0, estimate);
      if (estimate <= MONEY_TOLERANCE || dueDate < backfillStart) continue;
      items.push({
        key: `ccestimate:${card.accountId}:${period.periodEnd}`,
        sourceId: card.accountId,
        sourceType: "credit-card-estimate",
        type: "transfer",
        amount: estimate,
        accountId: card.billingAccountId,
        targetAccountId: card.accountId,
        categoryId: null,
        date: dueDate,
        description: "Addebito carta stimato",
        frequency: "monthly",
        isConfirmed: false,
        isOverdue: dueDate <= today,
        isConfirmable: false,
      });
    }
  }
  return items;
}

export function forecastOccurrences(input: {
  entries: readonly ForecastEntry[];
  subscriptions: readonly Subscription[];
  includeSubscriptions: boolean;
  creditCards: readonly ForecastCard[];
  creditCardStatements: readonly CreditCardStatement[];
  transactions: readonly Pick<WalletTransaction, "type" | "amount" | "accountId" | "date" | "createdAt">[];
  today: string;
}): ForecastOccurrence[] {
  const { backfillStart, horizonEnd } = forecastRange(input.today);
  const entries = input.entries
    .flatMap((entry) => entryOccurrences(entry, backfillStart, horizonEnd))
    .map((occurrence) => ({ ...occurrence, isOverdue: occurrence.date <= input.today && !occurrence.isConfirmed }));
  const subscriptions = input.includeSubscriptions ? subscriptionOccurrences(input.subscriptions, input.today, horizonEnd) : [];
  const planned = [...entries, ...subscriptions];
  const cards = cardForecastItems({
    cards: input.creditCards,
    statements: input.creditCardStatements,
    transactions: input.transactions,
    backfillStart,
    horizonEnd,
    today: input.today,
    planned,
  });
  return [...planned, ...cards].sort((a, b) =>
    a.date !== b.date ? (a.date < b.date ? -1 : 1) : a.description < b.description ? -1 : a.description > b.description ? 1 : 0,
  );
}

export interface ProjectionRow {
  accountId: string;
  name: string;
  isCard: boolean;
  countsInTotals: boolean;
  current: number;
  /** Balance at each month's last day. */
  balances: number[];
  deltas: number[];
}

export interface ForecastProjection {
  months: { month: string; lastDay: string }[];
  rows: ProjectionRow[];
  totalCurrent: number;
  totals: number[];
}

export interface ConstantRow {
  accountId: string;
  name: string;
  value: number;
  countsInTotals: boolean;
}

export function forecastProjection(input: {
  taxRecords: readonly TaxRecord[];
  accounts: readonly WalletAccount[];
  transactions: readonly WalletTransaction[];
  occurrences: readonly ForecastOccurrence[];
  today: string;
  accountName: (account: WalletAccount) => string;
  constantRows: readonly ConstantRow[];
  creditCardAccountIds: ReadonlySet<string>;
}): ForecastProjection {
  const { today } = input;
  const parts = parseCalendarDate(today) ?? { year: 1970, month: 1, day: 1 };
  const months = Array.from({ length: FORECAST_MONTHS }, (_, index) => {
    const month = addMonths(parts.year, parts.month, index);
    return { month: monthText(month.year, month.month), lastDay: lastDayOfMonth(month.year, month.month) };
  });
  const accounts = input.accounts.filter((account) => !isVirtualInvestmentAccountId(account.id));
  const planned = input.occurrences.filter((occurrence) => !occurrence.isConfirmed);
  const payloads = parseTaxRecords(input.taxRecords);
  const reserveToday = buildTaxReserve(accounts, input.transactions, payloads, today);
  const reserves = months.map((month) => buildTaxReserve(accounts, input.transactions, payloads, month.lastDay));

  const current = accountBalances(accounts, input.transactions, today);
  const atMonthEnd = months.map((month) => accountBalances(accounts, input.transactions, month.lastDay));
  const plannedEffect = (accountId: string, upTo: string) => {
    let sum = 0;
    for (const occurrence of planned) {
      if (occurrence.date > upTo) continue;
      if (occurrence.accountId === accountId) sum += occurrence.type === "income" ? occurrence.amount : -occurrence.amount;
      if (occurrence.type === "transfer" && occurrence.targetAccountId === accountId) sum += occurrence.amount;
    }
    return sum;
  };

  const rows: ProjectionRow[] = accounts.map((account) => {
    const now = current.get(account.id) ?? account.balance;
    const balances = months.map((month, index) => (atMonthEnd[index].get(account.id) ?? account.balance) + plannedEffect(account.id, month.lastDay));
    return {
      accountId: account.id,
      name: input.accountName(account),
      isCard: input.creditCardAccountIds.has(account.id),
      countsInTotals: account.includeInTotals,
      current: reserveToday.displayedBalance(now, account.id),
      balances: balances.map((balance, index) => reserves[index].displayedBalance(balance, account.id)),
      deltas: [],
    };
  });
  for (const row of input.constantRows) {
    rows.push({
      accountId: row.accountId,
      name: row.name,
      isCard: false,
      countsInTotals: row.countsInTotals,
      current: row.value,
      balances: months.map(() => row.value),
      deltas: [],
    });
  }
  for (const row of rows) row.deltas = row.balances.map((balance, index) => balance - (index === 0 ? row.current : row.balances[index - 1]));

  // Totals use the raw balances minus the deduction, as the account rows show net amounts only for display.
  const counted = accounts.filter((account) => account.includeInTotals);
  const constantTotal = input.constantRows.filter((row) => row.countsInTotals).reduce((sum, row) => sum + row.value, 0);
  const totalCurrent =
    counted.reduce((sum, account) => sum + (current.get(account.id) ?? 0), 0) + constantTotal - reserveToday.totalDeduction(accounts);
  const totals = months.map(
    (month, index) =>
      counted.reduce((sum, account) => sum + (atMonthEnd[index].get(account.id) ?? 0) + plannedEffect(account.id, month.lastDay), 0) +
      constantTotal -
      reserves[index].totalDeduction(accounts),
  );
  return { months, rows, totalCurrent, totals };
}

// Credit cards: statement periods and due dates, statement amounts, the statements that
// closed periods produce, and the card figures of the page.
import { addDays, addMonths, clampedDate, laterDate, parseCalendarDate } from "./calendar";
import { creditCardStatementId, MONEY_TOLERANCE } from "./constants";
import type { CreditCardStatement, WalletCreditCard, WalletTransaction } from "./types";

export interface StatementPeriod {
  periodStart: string;
  periodEnd: string;
}

type CardCalendar = Pick<WalletCreditCard, "statementClosingDay" | "paymentDueDay" | "paymentDueMonthOffset" | "startDate">;
type CardMovement = Pick<WalletTransaction, "type" | "amount" | "accountId" | "date" | "createdAt">;
type Card = Pick<WalletCreditCard, "accountId" | "startDate" | "openingBalance" | "createdAt" | "billingAccountId"> & CardCalendar;

const closingIn = (card: CardCalendar, year: number, month: number) => clampedDate(year, month, card.statementClosingDay);

/** The statement period that contains a date. */
export function statementPeriodFor(card: CardCalendar, date: string): StatementPeriod {
  const parts = parseCalendarDate(date) ?? parseCalendarDate(card.startDate);
  const year = parts?.year ?? 1970;
  const month = parts?.month ?? 1;
  let closing = closingIn(card, year, month);
  let closingMonth = { year, month };
  if (parseCalendarDate(date) && date > closing) {
    closingMonth = addMonths(year, month, 1);
    closing = closingIn(card, closingMonth.year, closingMonth.month);
  }
  const before = addMonths(closingMonth.year, closingMonth.month, -1);
  return { periodStart: addDays(closingIn(card, before.year, before.month), 1), periodEnd: closing };
}

export function nextStatementPeriod(card: CardCalendar, period: StatementPeriod): StatementPeriod {
  return statementPeriodFor(card, addDays(period.periodEnd, 1));
}

/** The due date of the statement closing on `periodEnd`; always after it. */
export function statementDueDate(card: CardCalendar, periodEnd: string): string {
  const end = parseCalendarDate(periodEnd);
  if (!end) return periodEnd;
  const offset = Math.min(2, Math.max(0, Math.trunc(card.paymentDueMonthOffset)));
  const dueMonth = addMonths(end.year, end.month, offset);
  const due = clampedDate(dueMonth.year, dueMonth.month, card.paymentDueDay);
  if (due > periodEnd) return due;
  const next = addMonths(end.year, end.month, 1);
  return clampedDate(next.year, next.month, card.paymentDueDay);
}

/** Movements on the start date count only when recorded after the card settings were saved. */
export function countsForCard(movement: Pick<CardMovement, "date" | "createdAt">, card: Pick<WalletCreditCard, "startDate" | "createdAt">): boolean {
  if (movement.date !== card.startDate) return movement.date > card.startDate;
  return movement.createdAt > card.createdAt;
}

/** Expenses minus refunds of the card in the period (with the opening debt when asked), at least 0. */
export function statementAmount(card: Card, movements: readonly CardMovement[], period: StatementPeriod, includeOpening: boolean): number {
  const from = laterDate(period.periodStart, card.startDate);
  let total = includeOpening ? -card.openingBalance : 0;
  for (const movement of movements) {
    if (movement.accountId !== card.accountId || movement.date < from || movement.date > period.periodEnd) continue;
    if (!countsForCard(movement, card)) continue;
    if (movement.type === "expense") total += movement.amount;
    else if (movement.type === "income") total -= movement.amount;
  }
  return Math.max(0, total);
}

export type GeneratedStatement = Pick<
  CreditCardStatement,
  "id" | "cardAccountId" | "billingAccountId" | "periodStart" | "periodEnd" | "dueDate" | "amount"
>;

const MAX_STATEMENT_PERIODS = 1200;

/** The statements of every period that ended before today, skipping gaps before the latest stored one. */
export function generateCardStatements(
  cards: readonly Card[],
  movements: readonly CardMovement[],
  today: string,
  storedStatements: readonly Pick<CreditCardStatement, "id" | "cardAccountId" | "periodEnd">[],
): GeneratedStatement[] {
  const emitted: GeneratedStatement[] = [];
  for (const card of cards) {
    const stored = storedStatements.filter((statement) => statement.cardAccountId === card.accountId);
    const storedIds = new Set(stored.map((statement) => statement.id));
    const latest = stored.reduce<string | null>((max, statement) => (max === null || statement.periodEnd > max ? statement.periodEnd : max), null);
    const own = movements.filter((movement) => movement.accountId === card.accountId);
    let period = statementPeriodFor(card, card.startDate);
    let first = true;
    for (let count = 0; period.periodEnd < today && count < MAX_STATEMENT_PERIODS; count++) {
      const id = creditCardStatementId(card.accountId, period.periodEnd);
      const isStored = storedIds.has(id);
      const next = nextStatementPeriod(card, period);
      if (latest !== null && period.periodEnd <= latest && !isStored) {
        period = next;
        first = false;
        continue;
      }
      let periodStart = period.periodStart;
      if (!isStored && latest !== null && periodStart <= latest) periodStart = addDays(latest, 1);
      const includeOpening = first && (stored.length === 0 || isStored);
      const amount = statementAmount(card, own, { periodStart, periodEnd: period.periodEnd }, includeOpening);
      if (amount > MONEY_TOLERANCE) {
        emitted.push({
          id,
          cardAccountId: card.accountId,
          billingAccountId: card.billingAccountId,
          periodStart: laterDate(periodStart, card.startDate),
          periodEnd: period.periodEnd,
          dueDate: statementDueDate(card, period.periodEnd),
          amount,
        });
      }
      period = next;
      first = false;
    }
  }
  return emitted;
}

/** Amount due: the debt on the card. */
export const cardDebt = (balance: number) => Math.max(0, -balance);

/** Credit left: the limit plus the displayed balance. */
export const cardAvailableCredit = (creditLimit: number, displayedBalance: number) => creditLimit + displayedBalance;

/** Share of the limit in use, as a whole percentage; 0 without a limit. */
export function cardLimitUsedPercent(balance: number, creditLimit: number): number {
  return creditLimit > 0 ? Math.round((cardDebt(balance) / creditLimit) * 100) : 0;
}

/** The monthly budget minus what the period containing today has spent so far; null without a budget. */
export function cardRemainingBudget(
  card: Card & Pick<WalletCreditCard, "monthlyBudget">,
  movements: readonly (CardMovement & { excludedFromAnalytics?: boolean })[],
  today: string,
): number | null {
  if (card.monthlyBudget === null) return null;
  const counted = movements.filter((movement) => !movement.excludedFromAnalytics);
  return card.monthlyBudget - statementAmount(card, counted, statementPeriodFor(card, today), false);
}

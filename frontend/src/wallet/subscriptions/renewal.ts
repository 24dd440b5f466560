// Renewal dates of subscriptions on local calendar dates, and what each renewal costs.
import { addDays, addMonths, clampedDate, daysInMonth, formatDate, parseCalendarDate } from "../calendar";
import type { Subscription, SubscriptionFrequency, SubscriptionStatus } from "./types";

/** True when a date is given and is not after today (an end date that is due: the subscription has ended). */
export function isDateDue(date: string | null | undefined, today: string): boolean {
  return typeof date === "string" && date !== "" && date <= today;
}

/** The renewal after `date`, keeping the first renewal's day (and month, for yearly ones). */
export function renewalStep(date: string, frequency: SubscriptionFrequency, day: number, month: number): string {
  const parts = parseCalendarDate(date);
  if (!parts) return date;
  if (frequency === "giornaliera") return addDays(date, 1);
  if (frequency === "mensile") {
    const next = addMonths(parts.year, parts.month, 1);
    return clampedDate(next.year, next.month, day);
  }
  return clampedDate(parts.year + 1, month, day);
}

const MAX_RENEWAL_STEPS = 500;

/** The first renewal on or after today (at most 500 steps); an unreadable date gives today. */
export function nextRenewalDate(renewalDate: string, frequency: SubscriptionFrequency, today: string): string {
  const parts = parseCalendarDate(renewalDate);
  if (!parts) return today;
  let date = renewalDate;
  for (let steps = 0; date < today && steps < MAX_RENEWAL_STEPS; steps++) date = renewalStep(date, frequency, parts.day, parts.month);
  return date;
}

/** The renewal falling in the month (month 1-12), or null; daily subscriptions renew on the 1st. */
export function occurrenceInMonth(
  renewalDate: string,
  frequency: SubscriptionFrequency,
  year: number,
  month: number,
  endDate: string | null,
): string | null {
  const parts = parseCalendarDate(renewalDate);
  if (!parts) return null;
  let date: string;
  if (frequency === "mensile") date = clampedDate(year, month, parts.day);
  else if (frequency === "giornaliera") date = formatDate(year, month, 1);
  else if (parts.month === month) date = clampedDate(year, month, parts.day);
  else return null;
  if (date < renewalDate) return null;
  if (endDate && date >= endDate) return null;
  return date;
}

/** Renewals after `from`, on or before `to` and before the end date, one per month at most. */
export function renewalsInRange(
  renewalDate: string,
  frequency: SubscriptionFrequency,
  from: string,
  to: string,
  endDate: string | null,
): string[] {
  const start = parseCalendarDate(from);
  const end = parseCalendarDate(to);
  if (!start || !end) return [];
  const dates: string[] = [];
  for (let { year, month } = start; year * 12 + month <= end.year * 12 + end.month; { year, month } = addMonths(year, month, 1)) {
    const date = occurrenceInMonth(renewalDate, frequency, year, month, endDate);
    if (date !== null && date > from && date <= to) dates.push(date);
  }
  return dates;
}

export function annualCost(price: number, frequency: SubscriptionFrequency, status: SubscriptionStatus): number {
  if (status === "disattivato") return 0;
  if (frequency === "giornaliera") return price * 365;
  if (frequency === "mensile") return price * 12;
  return price;
}

/**
 * What one renewal charges: the share, and for a daily subscription (charged once a month,
 * on the 1st) the share times the days it runs in that month: every day of the month, or in
 * the month of its end date the days before that date.
 */
export function renewalCharge(subscription: Pick<Subscription, "mySharePrice" | "frequency" | "endDate">, date: string): number {
  if (subscription.frequency !== "giornaliera") return subscription.mySharePrice;
  const parts = parseCalendarDate(date);
  if (!parts) return subscription.mySharePrice;
  let days = daysInMonth(parts.year, parts.month);
  const end = parseCalendarDate(subscription.endDate);
  if (end && end.year === parts.year && end.month === parts.month) days = end.day - 1;
  return subscription.mySharePrice * Math.max(0, days);
}

/** Not switched off and not ended. */
export const isRunning = (subscription: Pick<Subscription, "status" | "endDate">, today: string) =>
  subscription.status !== "disattivato" && !isDateDue(subscription.endDate, today);

/** Counted on the page: running and not left out of the totals. */
export const isActiveSubscription = (subscription: Pick<Subscription, "status" | "endDate" | "excludedFromTotals">, today: string) =>
  isRunning(subscription, today) && !subscription.excludedFromTotals;

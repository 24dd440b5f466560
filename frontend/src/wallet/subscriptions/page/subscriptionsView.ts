// What the subscriptions page derives from the list: costs, this month's renewals, the
// category split, filters and orders.
import { parseCalendarDate } from "../../calendar";
import { annualCost, isActiveSubscription, isRunning, occurrenceInMonth, renewalCharge } from "../renewal";
import type { Subscription, SubscriptionCategory } from "../types";

export interface SubscriptionFigures {
  yearlyShare: number;
  monthlyShare: number;
  grossYear: number;
  grossMonth: number;
  thisMonth: number;
  activeCount: number;
  sharedCount: number;
}

/** This month's renewal of a subscription, or null. */
export function renewalThisMonth(subscription: Subscription, today: string): string | null {
  const parts = parseCalendarDate(today);
  if (!parts) return null;
  return occurrenceInMonth(subscription.renewalDate, subscription.frequency, parts.year, parts.month, subscription.endDate);
}

export function subscriptionFigures(subscriptions: readonly Subscription[], today: string): SubscriptionFigures {
  const active = subscriptions.filter((subscription) => isActiveSubscription(subscription, today));
  const yearlyShare = active.reduce((sum, subscription) => sum + annualCost(subscription.mySharePrice, subscription.frequency, subscription.status), 0);
  const grossYear = active.reduce((sum, subscription) => sum + annualCost(subscription.totalPrice, subscription.frequency, subscription.status), 0);
  let thisMonth = 0;
  for (const subscription of active) {
    const date = renewalThisMonth(subscription, today);
    if (date !== null) thisMonth += renewalCharge(subscription, date);
  }
  return {
    yearlyShare,
    monthlyShare: yearlyShare / 12,
    grossYear,
    grossMonth: grossYear / 12,
    thisMonth,
    activeCount: active.length,
    sharedCount: active.filter((subscription) => subscription.sharing === "condiviso").length,
  };
}

/** The yearly share cost of the active subscriptions by category, in category order, only above 0. */
export function categoryCosts(subscriptions: readonly Subscription[], categories: readonly SubscriptionCategory[], today: string): { category: SubscriptionCategory; cost: number }[] {
  return categories
    .map((category) => ({
      category,
      cost: subscriptions
        .filter((subscription) => subscription.category === category.key && isActiveSubscription(subscription, today))
        .reduce((sum, subscription) => sum + annualCost(subscription.mySharePrice, subscription.frequency, subscription.status), 0),
    }))
    .filter((entry) => entry.cost > 0);
}

export const SUBSCRIPTION_SORTS = ["default", "name", "renewal", "category", "costDesc", "costAsc"] as const;
export type SubscriptionSort = (typeof SUBSCRIPTION_SORTS)[number];

export interface SubscriptionListOptions {
  category: string;
  /** 1-12 of the current year, or null. */
  month: number | null;
  sort: SubscriptionSort;
  categoryLabel: (key: string) => string;
  locale: string;
  today: string;
}

/** Every subscription, filtered by category and renewal month, in the chosen order. */
export function subscriptionList(subscriptions: readonly Subscription[], options: SubscriptionListOptions): Subscription[] {
  const year = Number(options.today.slice(0, 4));
  const compareText = (a: string, b: string) => a.localeCompare(b, options.locale, { sensitivity: "base" });
  const byDefault = (a: Subscription, b: Subscription) => (a.status < b.status ? -1 : a.status > b.status ? 1 : compareText(a.name, b.name));
  const comparators: Record<SubscriptionSort, (a: Subscription, b: Subscription) => number> = {
    default: byDefault,
    name: (a, b) => compareText(a.name, b.name) || byDefault(a, b),
    renewal: (a, b) => a.renewalDate.slice(5, 7).localeCompare(b.renewalDate.slice(5, 7)) || byDefault(a, b),
    category: (a, b) => compareText(options.categoryLabel(a.category), options.categoryLabel(b.category)) || byDefault(a, b),
    costDesc: (a, b) => b.mySharePrice - a.mySharePrice || byDefault(a, b),
    costAsc: (a, b) => a.mySharePrice - b.mySharePrice || byDefault(a, b),
  };
  return subscriptions
    .filter((subscription) => options.category === "all" || subscription.category === options.category)
    .filter((subscription) => options.month === null || occurrenceInMonth(subscription.renewalDate, subscription.frequency, year, options.month, subscription.endDate) !== null)
    .sort(comparators[options.sort]);
}

export interface MonthPayment {
  subscription: Subscription;
  date: string;
  amount: number;
  past: boolean;
}

/** The active subscriptions renewing this month, by date; those before today are past. */
export function monthPayments(subscriptions: readonly Subscription[], today: string): MonthPayment[] {
  return subscriptions
    .filter((subscription) => isActiveSubscription(subscription, today))
    .flatMap((subscription) => {
      const date = renewalThisMonth(subscription, today);
      return date === null ? [] : [{ subscription, date, amount: renewalCharge(subscription, date), past: date < today }];
    })
    .sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
}

/** Whether a next renewal can be shown (not for switched-off or ended ones). */
export const showsNextRenewal = (subscription: Subscription, today: string) => isRunning(subscription, today);

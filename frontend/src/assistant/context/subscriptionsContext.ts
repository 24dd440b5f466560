// The subscriptions as the assistant's context: totals of what the person pays, spending
// by category, the renewals of the next 30 days and every subscription.
import type { Subscription } from "../../wallet";
import { round2 } from "../../shell/rounding";

const RENEWAL_WINDOW_MS = 720 * 3600 * 1000;

export function monthlyValue(amount: number, frequency: string): number {
  if (frequency === "giornaliera") return amount * 30;
  if (frequency === "annuale") return amount / 12;
  return amount;
}

export function annualValue(amount: number, frequency: string): number {
  if (frequency === "giornaliera") return amount * 365;
  if (frequency === "mensile") return amount * 12;
  return amount;
}

const nullWhenEmpty = (text: string | null | undefined): string | null => (text ? text : null);

export function buildSubscriptionsAiContext(subscriptions: readonly Subscription[], now: Date = new Date()) {
  const counted = subscriptions.filter((subscription) => !subscription.excludedFromTotals && subscription.status !== "disattivato");
  const sum = (list: readonly Subscription[], value: (subscription: Subscription) => number) => list.reduce((total, item) => total + value(item), 0);

  const categories = new Map<string, { count: number; monthly: number }>();
  for (const subscription of counted) {
    const entry = categories.get(subscription.category) ?? { count: 0, monthly: 0 };
    entry.count += 1;
    entry.monthly += monthlyValue(subscription.mySharePrice, subscription.frequency);
    categories.set(subscription.category, entry);
  }

  const from = now.getTime();
  const renewals = subscriptions
    .filter((subscription) => {
      if (subscription.status !== "attivo" || !subscription.renewalDate) return false;
      const at = Date.parse(subscription.renewalDate);
      return at >= from && at <= from + RENEWAL_WINDOW_MS;
    })
    .sort((a, b) => (a.renewalDate < b.renewalDate ? -1 : a.renewalDate > b.renewalDate ? 1 : 0));

  return {
    scope: "subscriptions",
    summary: {
      total: subscriptions.length,
      active: counted.length,
      toCancel: subscriptions.filter((subscription) => subscription.status === "da-disattivare").length,
      inactive: subscriptions.filter((subscription) => subscription.status === "disattivato").length,
      unknown: subscriptions.filter((subscription) => subscription.status === "non-so").length,
      monthlyMyShare: round2(sum(counted, (item) => monthlyValue(item.mySharePrice, item.frequency))),
      annualMyShare: round2(sum(counted, (item) => annualValue(item.mySharePrice, item.frequency))),
      monthlyFullPrice: round2(sum(counted, (item) => monthlyValue(item.totalPrice, item.frequency))),
      shared: counted.filter((subscription) => subscription.sharing === "condiviso").length,
    },
    byCategory: [...categories]
      .map(([category, entry]) => ({ category, count: entry.count, monthlyMyShare: round2(entry.monthly) }))
      .sort((a, b) => b.monthlyMyShare - a.monthlyMyShare),
    upcomingRenewals30d: renewals.map(({ id, name, renewalDate, mySharePrice, frequency }) => ({ id, name, renewalDate, mySharePrice, frequency })),
    subscriptions: subscriptions.map((subscription) => {
      const entry: Record<string, unknown> = {
        id: subscription.id,
        name: subscription.name,
        status: subscription.status,
        excludedFromTotals: subscription.excludedFromTotals,
        platform: nullWhenEmpty(subscription.platform),
        billingSource: nullWhenEmpty(subscription.billingSource),
        category: subscription.category,
        frequency: subscription.frequency,
        totalPrice: round2(subscription.totalPrice),
        mySharePrice: round2(subscription.mySharePrice),
        monthlyMyShare: round2(monthlyValue(subscription.mySharePrice, subscription.frequency)),
        annualMyShare: round2(annualValue(subscription.mySharePrice, subscription.frequency)),
        renewalDate: nullWhenEmpty(subscription.renewalDate),
        sharing: subscription.sharing,
      };
      if (subscription.sharing === "condiviso" && subscription.sharedPeople.length > 0) {
        entry.sharedPeople = subscription.sharedPeople.map(({ name, sharePrice, paid }) => ({ name, sharePrice, paid }));
      }
      return entry;
    }),
  };
}

import { describe, expect, it } from "vitest";
import { testSubscription } from "../../testing";
import type { Subscription } from "../types";
import { categoryCosts, monthPayments, subscriptionFigures, subscriptionList } from "./subscriptionsView";

const subscription = (id: string, fields: Partial<Subscription>): Subscription => testSubscription({ id, name: id, ...fields });

const list = [
  subscription("musica", { totalPrice: 16, mySharePrice: 4, sharing: "condiviso", renewalDate: "2025-03-20" }),
  subscription("palestra", { frequency: "annuale", totalPrice: 240, mySharePrice: 240, renewalDate: "2025-09-01", category: "lavoro" }),
  subscription("parcheggio", { frequency: "giornaliera", mySharePrice: 2, totalPrice: 2, renewalDate: "2025-03-01" }),
  subscription("nascosto", { excludedFromTotals: true }),
  subscription("finito", { endDate: "2025-03-01" }),
  subscription("spento", { status: "disattivato" }),
];

describe("subscription figures", () => {
  it("costs only running subscriptions counted in the totals, a daily one for each day of the month", () => {
    const figures = subscriptionFigures(list, "2025-03-01");
    expect(figures.yearlyShare).toBeCloseTo(4 * 12 + 240 + 2 * 365, 10);
    expect(figures.grossYear).toBeCloseTo(16 * 12 + 240 + 2 * 365, 10);
    expect(figures.monthlyShare).toBeCloseTo(figures.yearlyShare / 12, 10);
    expect(figures.thisMonth).toBe(4 + 2 * 31);
    expect([figures.activeCount, figures.sharedCount]).toEqual([3, 1]);
  });

  it("splits the yearly share by category", () => {
    const costs = categoryCosts(list, [
      { key: "personale", label: "Personale", color: "#1", position: 0 },
      { key: "lavoro", label: "Lavoro", color: "#2", position: 1 },
      { key: "clienti", label: "Clienti", color: "#3", position: 2 },
    ], "2025-03-01");
    expect(costs.map((entry) => [entry.category.key, Math.round(entry.cost)])).toEqual([
      ["personale", 778],
      ["lavoro", 240],
    ]);
  });
});

describe("subscription list", () => {
  const options = { category: "all", month: null, sort: "default" as const, categoryLabel: (key: string) => key, locale: "it-IT", today: "2025-03-01" };
  it.each([
    ["default: status, then name", {}, ["finito", "musica", "nascosto", "palestra", "parcheggio", "spento"]],
    ["cost high to low", { sort: "costDesc" as const }, ["palestra", "finito", "nascosto", "spento", "musica", "parcheggio"]],
    ["renewing in September (monthly and daily ones renew every month)", { month: 9 }, ["musica", "nascosto", "palestra", "parcheggio", "spento"]],
    ["renewing in April", { month: 4 }, ["musica", "nascosto", "parcheggio", "spento"]],
    ["one category", { category: "lavoro" }, ["palestra"]],
  ])("%s", (_case, fields, expected) => {
    expect(subscriptionList(list, { ...options, ...fields }).map((entry) => entry.id)).toEqual(expected);
  });

  it("lists this month's payments by date, those before today as past", () => {
    const payments = monthPayments(list, "2025-03-01");
    expect(payments.map((payment) => [payment.subscription.id, payment.date, payment.amount, payment.past])).toEqual([
      ["parcheggio", "2025-03-01", 62, false],
      ["musica", "2025-03-20", 4, false],
    ]);
  });
});

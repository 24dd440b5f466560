// The subscriptions and their categories while the program runs, and the loader that
// renews them and books due renewals into the wallet.
import { markSyncUpdateRequested } from "../../shell/syncRequests";
import { nowIso } from "../../data";
import { todayText } from "../../shell/dates";
import { createExternalStore } from "../../shell/externalStore";
import { reloadWallet } from "../store";
import { importLegacySubscriptions } from "./legacyImport";
import { runRenewalPass } from "./renewalPass";
import { loadSubscriptionCategories } from "./repository/categories";
import type { Subscription, SubscriptionCategory } from "./types";

export interface SubscriptionsState {
  subscriptions: Subscription[];
  categories: SubscriptionCategory[];
  loaded: boolean;
}

export const subscriptionsStore = createExternalStore<SubscriptionsState>(() => ({ subscriptions: [], categories: [], loaded: false }));

export { RELOAD_SUBSCRIPTION_CATEGORIES, RELOAD_SUBSCRIPTIONS } from "./loaderNames";

/** Loads the subscriptions through the renewal pass; bookings reload the wallet. */
export async function reloadSubscriptions(now: Date = new Date()): Promise<void> {
  const today = todayText(now);
  const outcome = await runRenewalPass(today);
  if (outcome.renewed) markSyncUpdateRequested("subscriptions");
  subscriptionsStore.update({ subscriptions: outcome.subscriptions, loaded: true });
  if (outcome.booked > 0) {
    markSyncUpdateRequested("wallet");
    await reloadWallet(now);
  }
  if (outcome.subscriptions.length === 0) await importLegacyOnce(now);
}

async function importLegacyOnce(now: Date): Promise<void> {
  try {
    if (await importLegacySubscriptions(nowIso().slice(0, 10))) {
      markSyncUpdateRequested("subscriptions");
      await reloadSubscriptions(now);
    }
  } catch (error) {
    console.error("Importing the older subscriptions failed", error);
  }
}

export async function reloadSubscriptionCategories(): Promise<void> {
  subscriptionsStore.update({ categories: await loadSubscriptionCategories() });
}

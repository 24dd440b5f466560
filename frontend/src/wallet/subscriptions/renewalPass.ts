// The renewal pass: subscriptions that ended are switched off, renewal dates roll forward,
// and renewals falling today book themselves into the wallet. Passes never overlap.
import { nowIso } from "../../data";
import { parseCalendarDate } from "../calendar";
import { REAL_ACCOUNTS_SQL_FILTER } from "../constants";
import { runWalletBatch, walletDatabase, type WalletStatement } from "../repository/database";
import { insertTransactionOnceQuery, transactionValues } from "../repository/transactions";
import { isDateDue, nextRenewalDate, occurrenceInMonth, renewalCharge } from "./renewal";
import { loadSubscriptions, saveSubscriptions } from "./repository/subscriptions";
import type { Subscription } from "./types";

/** The changes a pass makes: ended ones switched off, the others rolled to their next renewal. */
export function renewedSubscriptions(subscriptions: readonly Subscription[], today: string): Subscription[] {
  const changed: Subscription[] = [];
  for (const subscription of subscriptions) {
    if (subscription.status === "disattivato") continue;
    if (isDateDue(subscription.endDate, today)) {
      changed.push({ ...subscription, status: "disattivato" });
      continue;
    }
    const next = nextRenewalDate(subscription.renewalDate, subscription.frequency, today);
    if (next !== subscription.renewalDate) changed.push({ ...subscription, renewalDate: next });
  }
  return changed;
}

/** The movement a renewal books: one per subscription and day, whoever books it. */
export const subscriptionChargeId = (subscriptionId: string, date: string) => `subscription:${subscriptionId}:${date}`;

/**
 * Books the renewals that fall today on subscriptions linked to a real wallet account, and marks
 * every examined subscription as seen today; each booking and its mark are one batch.
 * Returns how many were booked.
 */
export async function bookDueSubscriptionCharges(subscriptions: readonly Subscription[], today: string): Promise<number> {
  const parts = parseCalendarDate(today);
  if (!parts) return 0;
  const database = await walletDatabase();
  const [accountRows, categoryRows] = await Promise.all([
    database.select<{ id: string }>(`SELECT id FROM wallet_accounts WHERE ${REAL_ACCOUNTS_SQL_FILTER}`),
    database.select<{ id: string }>("SELECT id FROM wallet_categories"),
  ]);
  const accounts = new Set(accountRows.map((row) => String(row.id)));
  const categories = new Set(categoryRows.map((row) => String(row.id)));
  let booked = 0;
  for (const subscription of subscriptions) {
    if (subscription.status === "disattivato" || isDateDue(subscription.endDate, today) || !subscription.walletAutoAdd) continue;
    if (!subscription.walletAccountId || !accounts.has(subscription.walletAccountId) || subscription.walletLastSyncedDate === today) continue;
    const now = nowIso();
    const statements: WalletStatement[] = [];
    if (occurrenceInMonth(subscription.renewalDate, subscription.frequency, parts.year, parts.month, subscription.endDate) === today) {
      statements.push({
        query: insertTransactionOnceQuery,
        values: transactionValues(
          {
            type: "expense",
            amount: renewalCharge(subscription, today),
            accountId: subscription.walletAccountId,
            categoryId: subscription.walletCategoryId && categories.has(subscription.walletCategoryId) ? subscription.walletCategoryId : null,
            date: today,
            description: `Abbonamento ${subscription.name}`,
            tags: [],
          },
          subscriptionChargeId(subscription.id, today),
          now,
        ),
      });
      booked++;
    }
    statements.push({
      query: "UPDATE subscriptions SET wallet_last_synced_date = $2, updated_at = $3 WHERE id = $1",
      values: [subscription.id, today, now],
    });
    await runWalletBatch(database, statements);
  }
  return booked;
}

export interface RenewalPassOutcome {
  subscriptions: Subscription[];
  /** Some subscriptions were switched off, rolled or marked. */
  renewed: boolean;
  booked: number;
}

/** One whole pass: renew, then book. */
async function renewalPass(today: string): Promise<RenewalPassOutcome> {
  let subscriptions = await loadSubscriptions();
  const changed = renewedSubscriptions(subscriptions, today);
  if (changed.length > 0) {
    await saveSubscriptions(changed);
    subscriptions = await loadSubscriptions();
  }
  const booked = await bookDueSubscriptionCharges(subscriptions, today);
  const marked = subscriptions.some(
    (subscription) => subscription.walletAutoAdd && subscription.walletAccountId && subscription.walletLastSyncedDate !== today,
  );
  if (marked) subscriptions = await loadSubscriptions();
  return { subscriptions, renewed: changed.length > 0 || marked, booked };
}

let running: Promise<unknown> = Promise.resolve();
let queued: { today: string; pass: Promise<RenewalPassOutcome> } | null = null;

/**
 * Runs a pass after the one in progress; requests made while one waits share it. Two
 * passes therefore never book from the same reading.
 */
export function runRenewalPass(today: string): Promise<RenewalPassOutcome> {
  if (queued && queued.today === today) return queued.pass;
  const entry = {
    today,
    pass: running.then(() => {
      if (queued === entry) queued = null;
      return renewalPass(today);
    }),
  };
  queued = entry;
  running = entry.pass.catch(() => undefined);
  return entry.pass;
}

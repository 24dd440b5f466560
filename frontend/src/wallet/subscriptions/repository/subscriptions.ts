// The subscriptions table.
import { nowIso, openRepositoryDatabase, recordDeletion } from "../../../data";
import { newId } from "../../../data/repository-helpers";
import type { SqlValue } from "../../../host";
import { number, text, textOrNull } from "../../repository/rows";
import { parseSubscriptionShares } from "../shares";
import {
  normalizeSharing,
  normalizeSubscriptionFrequency,
  normalizeSubscriptionStatus,
  type Subscription,
  type SubscriptionShare,
} from "../types";

type Row = Record<string, SqlValue>;

export const toSubscription = (row: Row): Subscription => ({
  id: text(row.id),
  status: normalizeSubscriptionStatus(row.status),
  excludedFromTotals: number(row.excluded_from_totals) === 1,
  name: text(row.name),
  totalPrice: number(row.total_price),
  mySharePrice: number(row.my_share_price),
  frequency: normalizeSubscriptionFrequency(row.frequency),
  platform: text(row.platform),
  billingSource: text(row.billing_source),
  renewalDate: text(row.renewal_date),
  endDate: textOrNull(row.end_date),
  category: text(row.category),
  sharing: normalizeSharing(row.sharing),
  sharedPeople: parseSubscriptionShares(row.shared_people),
  createdAt: text(row.created_at),
  updatedAt: text(row.updated_at),
  walletAccountId: textOrNull(row.wallet_account_id),
  walletAutoAdd: number(row.wallet_auto_add) === 1,
  walletCategoryId: textOrNull(row.wallet_category_id),
  walletLastSyncedDate: textOrNull(row.wallet_last_synced_date),
});

export async function loadSubscriptions(): Promise<Subscription[]> {
  const database = await openRepositoryDatabase();
  const rows = await database.select<Row>("SELECT * FROM subscriptions ORDER BY created_at DESC, name COLLATE NOCASE");
  return rows.map(toSubscription);
}

export interface SubscriptionInput {
  id?: string | null;
  status: string;
  excludedFromTotals?: boolean;
  name: string;
  totalPrice: number;
  mySharePrice: number;
  frequency: string;
  platform?: string;
  billingSource?: string;
  renewalDate: string;
  endDate?: string | null;
  category: string;
  sharing?: string;
  sharedPeople?: readonly SubscriptionShare[];
  walletAccountId?: string | null;
  walletAutoAdd?: boolean;
  walletCategoryId?: string | null;
  walletLastSyncedDate?: string | null;
}

const SAVE_SUBSCRIPTION = `INSERT INTO subscriptions
  (id, status, excluded_from_totals, name, total_price, my_share_price, frequency, platform, billing_source, renewal_date, end_date,
   category, sharing, shared_people, created_at, updated_at, wallet_account_id, wallet_auto_add, wallet_category_id, wallet_last_synced_date)
  VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $15, $16, $17, $18, $19)
  ON CONFLICT(id) DO UPDATE SET status = excluded.status, excluded_from_totals = excluded.excluded_from_totals, name = excluded.name,
    total_price = excluded.total_price, my_share_price = excluded.my_share_price, frequency = excluded.frequency,
    platform = excluded.platform, billing_source = excluded.billing_source, renewal_date = excluded.renewal_date,
    end_date = excluded.end_date, category = excluded.category, sharing = excluded.sharing, shared_people = excluded.shared_people,
    updated_at = excluded.updated_at, wallet_account_id = excluded.wallet_account_id, wallet_auto_add = excluded.wallet_auto_add,
    wallet_category_id = excluded.wallet_category_id, wallet_last_synced_date = excluded.wallet_last_synced_date`;

function subscriptionValues(input: SubscriptionInput, id: string, now: string): SqlValue[] {
  const finite = (value: number) => (Number.isFinite(value) ? value : 0);
  return [
    id,
    input.status,
    input.excludedFromTotals ? 1 : 0,
    input.name.trim(),
    finite(input.totalPrice),
    finite(input.mySharePrice),
    input.frequency,
    (input.platform ?? "").trim(),
    (input.billingSource ?? "").trim(),
    input.renewalDate,
    input.endDate || null,
    input.category,
    input.sharing ?? "individuale",
    JSON.stringify(input.sharedPeople ?? []),
    now,
    input.walletAccountId || null,
    input.walletAutoAdd ? 1 : 0,
    input.walletCategoryId || null,
    input.walletLastSyncedDate || null,
  ];
}

export async function saveSubscription(input: SubscriptionInput): Promise<string> {
  const database = await openRepositoryDatabase();
  const id = newId(input.id);
  await database.execute(SAVE_SUBSCRIPTION, subscriptionValues(input, id, nowIso()));
  return id;
}

/** Saves several subscriptions in one transaction. */
export async function saveSubscriptions(inputs: readonly SubscriptionInput[]): Promise<void> {
  if (inputs.length === 0) return;
  const database = await openRepositoryDatabase();
  const now = nowIso();
  await database.transaction(async (transaction) => {
    for (const input of inputs) await transaction.execute(SAVE_SUBSCRIPTION, subscriptionValues(input, newId(input.id), now));
  });
}

export async function deleteSubscription(id: string): Promise<void> {
  const database = await openRepositoryDatabase();
  await database.transaction(async (transaction) => {
    await recordDeletion(transaction, "subscriptions", id);
    await transaction.execute("DELETE FROM subscriptions WHERE id = $1", [id]);
  });
}

export async function setSubscriptionWalletSyncedDate(id: string, date: string): Promise<void> {
  const database = await openRepositoryDatabase();
  await database.execute("UPDATE subscriptions SET wallet_last_synced_date = $2, updated_at = $3 WHERE id = $1", [id, date, nowIso()]);
}

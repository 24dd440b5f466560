// Subscriptions as the page loads them.
import { normalizeEnum } from "../types";

export const SUBSCRIPTION_STATUSES = ["attivo", "da-disattivare", "disattivato", "non-so"] as const;
export type SubscriptionStatus = (typeof SUBSCRIPTION_STATUSES)[number];

export const SUBSCRIPTION_FREQUENCIES = ["giornaliera", "mensile", "annuale"] as const;
export type SubscriptionFrequency = (typeof SUBSCRIPTION_FREQUENCIES)[number];

export const SHARING_MODES = ["individuale", "condiviso"] as const;
export type SharingMode = (typeof SHARING_MODES)[number];

export const normalizeSubscriptionStatus = (value: unknown) => normalizeEnum(value, SUBSCRIPTION_STATUSES, "attivo");
export const normalizeSubscriptionFrequency = (value: unknown) => normalizeEnum(value, SUBSCRIPTION_FREQUENCIES, "mensile");
export const normalizeSharing = (value: unknown) => normalizeEnum(value, SHARING_MODES, "individuale");

export interface SubscriptionShare {
  id: string;
  name: string;
  sharePrice: number | null;
  paid: boolean;
}

export interface Subscription {
  id: string;
  status: SubscriptionStatus;
  excludedFromTotals: boolean;
  name: string;
  /** The whole price per period. */
  totalPrice: number;
  /** The person's share per period. */
  mySharePrice: number;
  frequency: SubscriptionFrequency;
  platform: string;
  billingSource: string;
  /** The next renewal. */
  renewalDate: string;
  endDate: string | null;
  category: string;
  sharing: SharingMode;
  sharedPeople: SubscriptionShare[];
  createdAt: string;
  updatedAt: string;
  walletAccountId: string | null;
  walletAutoAdd: boolean;
  walletCategoryId: string | null;
  walletLastSyncedDate: string | null;
}

export interface SubscriptionCategory {
  key: string;
  label: string;
  color: string;
  position: number;
}

export const DEFAULT_SUBSCRIPTION_CATEGORY_COLOR = "#4fd37b";

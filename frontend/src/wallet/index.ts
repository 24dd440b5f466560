// The wallet module's face: what the rest of the front end uses of it. Re-exports only.
export { walletStore } from "./store";
export { subscriptionsStore } from "./subscriptions/store";
export type { Subscription } from "./subscriptions/types";
export { INVESTMENT_CURRENCIES, INVESTMENT_TYPES } from "./types";
export type { WalletTransaction } from "./types";

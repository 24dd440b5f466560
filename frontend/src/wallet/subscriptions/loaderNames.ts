// The subscriptions' loader names; the shell's first script holds them without the store.
export const RELOAD_SUBSCRIPTIONS = "reloadSubscriptions";
export const RELOAD_SUBSCRIPTION_CATEGORIES = "reloadSubscriptionCategories";

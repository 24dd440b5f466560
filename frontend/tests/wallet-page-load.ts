// A page load of the wallet's code on a database profile of its own, through the real host.
import type { MemoryStorage } from "./memory-storage";
import { openProfilePage, type ProfilePage } from "./profile-page-load";

export { deletionRecords } from "./profile-page-load";

export interface WalletPage extends ProfilePage {
  wallet: typeof import("../src/wallet/repository");
  rules: {
    money: typeof import("../src/wallet/money");
    tax: typeof import("../src/wallet/tax");
    forecast: typeof import("../src/wallet/forecast");
    investments: typeof import("../src/wallet/investments");
  };
  subscriptions: typeof import("../src/wallet/subscriptions/repository/subscriptions");
  categories: typeof import("../src/wallet/subscriptions/repository/categories");
  renewal: typeof import("../src/wallet/subscriptions/renewalPass");
}

/** A fresh page (new modules); with `storage`, the same local storage and so the same profile. */
export async function openWalletPage(profile: string, storage?: MemoryStorage): Promise<WalletPage> {
  return {
    ...(await openProfilePage(profile, storage)),
    wallet: await import("../src/wallet/repository"),
    rules: {
      money: await import("../src/wallet/money"),
      tax: await import("../src/wallet/tax"),
      forecast: await import("../src/wallet/forecast"),
      investments: await import("../src/wallet/investments"),
    },
    subscriptions: await import("../src/wallet/subscriptions/repository/subscriptions"),
    categories: await import("../src/wallet/subscriptions/repository/categories"),
    renewal: await import("../src/wallet/subscriptions/renewalPass"),
  };
}

// The wallet records while the program runs.
import { createExternalStore } from "../shell/externalStore";
import { todayText } from "../shell/dates";
import { loadWalletData } from "./repository";
import { EMPTY_WALLET_DATA, type WalletData } from "./types";

export interface WalletState {
  data: WalletData;
  loaded: boolean;
}

export const walletStore = createExternalStore<WalletState>(() => ({ data: EMPTY_WALLET_DATA, loaded: false }));

export { RELOAD_WALLET } from "./loaderNames";

export async function reloadWallet(now: Date = new Date()): Promise<void> {
  const data = await loadWalletData(todayText(now));
  walletStore.update({ data, loaded: true });
}

import { readStoredText, writeStoredText } from "./storage";

export const WALLET_MOODS = ["purple", "blue", "green", "yellow"] as const;
export type WalletMood = (typeof WALLET_MOODS)[number];

export const WALLET_MOOD_KEY = "kelvara.walletMood";

export function normalizeWalletMood(value: unknown): WalletMood {
  return WALLET_MOODS.includes(value as WalletMood) ? (value as WalletMood) : "purple";
}

export function loadWalletMood(): WalletMood {
  return normalizeWalletMood(readStoredText(WALLET_MOOD_KEY));
}

export function saveWalletMood(mood: WalletMood): void {
  writeStoredText(WALLET_MOOD_KEY, mood);
}

/** The stylesheet picks the wallet's accent set from this attribute of the document element. */
export function applyWalletMood(mood: WalletMood): void {
  document.documentElement.dataset.walletMood = mood;
}

import { readStoredText, writeStoredText } from "./storage";

export const WALLET_MOODS = ["purple", "blue", "green", "yellow"] as const;
export type WalletMood = (typeof WALLET_MOODS)[number];

export const WALLET_MOOD_KEY = "kelvara.walletMood";

/** Each mood's light colour (its swatch and the tint of the wallet's tutorial). */
export const WALLET_MOOD_COLORS: Readonly<Record<WalletMood, string>> = {
  purple: "#8b74ff",
  blue: "#4a8df6",
  green: "#2fbf7f",
  yellow: "#e0a41d",
};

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

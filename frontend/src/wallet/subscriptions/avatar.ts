// The avatar of a subscription: its first letter on a brand colour, or on a colour picked
// from the name.
import { SUBSCRIPTION_AVATAR_PALETTE, SUBSCRIPTION_BRAND_COLOURS } from "./brands";
import { relativeLuminance } from "../../shell/readableInk";

export function normalizeSubscriptionName(name: string): string {
  return name.normalize("NFD").replace(/\p{M}/gu, "").toLowerCase().replace(/\s+/g, " ").trim();
}

const ALIASES: readonly { alias: string; colour: string }[] = SUBSCRIPTION_BRAND_COLOURS.flatMap(([aliases, colour]) =>
  aliases.map((alias) => ({ alias, colour })),
)
  .map((entry, order) => ({ ...entry, order }))
  .sort((a, b) => b.alias.length - a.alias.length || a.order - b.order);

const isWordCharacter = (character: string | undefined) => character !== undefined && /[a-z0-9]/.test(character);

function containsWord(text: string, word: string): boolean {
  for (let at = text.indexOf(word); at !== -1; at = text.indexOf(word, at + 1)) {
    if (!isWordCharacter(text[at - 1]) && !isWordCharacter(text[at + word.length])) return true;
  }
  return false;
}

const remembered = new Map<string, string>();

export function subscriptionColor(name: string): string {
  const normalized = normalizeSubscriptionName(name);
  const known = remembered.get(normalized);
  if (known) return known;
  let colour = ALIASES.find((entry) => containsWord(normalized, entry.alias))?.colour;
  if (!colour) {
    let hash = 0;
    for (let index = 0; index < normalized.length; index++) hash = (Math.imul(hash, 31) + normalized.charCodeAt(index)) >>> 0;
    colour = SUBSCRIPTION_AVATAR_PALETTE[hash % SUBSCRIPTION_AVATAR_PALETTE.length];
  }
  remembered.set(normalized, colour);
  return colour;
}

export interface SubscriptionAvatar {
  letter: string;
  background: string;
  foreground: string;
  dark: boolean;
}

export function subscriptionAvatar(name: string): SubscriptionAvatar {
  const trimmed = name.trim();
  const background = subscriptionColor(name);
  const luminance = relativeLuminance(background);
  return {
    letter: trimmed === "" ? "?" : [...trimmed][0].toUpperCase(),
    background,
    foreground: luminance > 0.45 ? "#14121a" : "#ffffff",
    dark: luminance < 0.03,
  };
}

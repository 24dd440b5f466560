// Wardrobe items and outfits, their value lists and the rules that normalise them.

/** Stored (Italian) value and English label, in display order. */
export const WARDROBE_CATEGORIES = [
  ["T-shirt e Polo", "T-shirts and Polos"],
  ["Camicie", "Shirts"],
  ["Felpe", "Hoodies"],
  ["Maglioni", "Sweaters"],
  ["Giacche", "Jackets"],
  ["Pantaloni", "Pants"],
  ["Jeans", "Jeans"],
  ["Shorts", "Shorts"],
  ["Scarpe", "Shoes"],
  ["Cappelli", "Hats"],
  ["Berretti", "Beanies"],
  ["Gioielli", "Jewelry"],
  ["Intimo", "Underwear"],
  ["Occhiali", "Glasses"],
  ["Altro", "Other"],
] as const;

export const SEASONS = [
  ["Primavera", "Spring"],
  ["Estate", "Summer"],
  ["Autunno", "Autumn"],
  ["Inverno", "Winter"],
] as const;
export const ALL_SEASONS = "Tutte";
export const ALL_SEASONS_EN = "All";

export const OCCASIONS = [
  ["Casual", "Casual"],
  ["Elegante", "Elegant"],
  ["Palestra", "Gym"],
  ["Lavoro", "Work"],
  ["Serata", "Evening"],
  ["Viaggio", "Travel"],
  ["Altro", "Other"],
] as const;

export const OWNERSHIP = [
  { value: "owned", key: "wardrobe.owned" },
  { value: "to_buy", key: "wardrobe.toBuy" },
  { value: "to_sell", key: "wardrobe.toSell" },
] as const;
export type Ownership = (typeof OWNERSHIP)[number]["value"];

export interface WardrobeItem {
  id: string;
  name: string;
  category: string;
  mainColor: string;
  mainColorName: string;
  ownershipStatus: Ownership;
  season: string[];
  imageDataUrl: string | null;
  notes: string;
  createdAt: string;
  updatedAt: string;
}

export type WardrobeItemInput = Omit<WardrobeItem, "id" | "createdAt" | "updatedAt"> & { id?: string | null };

export interface Outfit {
  id: string;
  name: string;
  occasion: string;
  season: string;
  notes: string;
  itemIds: string[];
  createdAt: string;
  updatedAt: string;
}

export type OutfitInput = Omit<Outfit, "id" | "createdAt" | "updatedAt"> & { id?: string | null };

export const NEW_WARDROBE_ITEM: WardrobeItemInput = {
  name: "",
  category: "T-shirt e Polo",
  mainColor: "#ffffff",
  mainColorName: "Bianco",
  ownershipStatus: "owned",
  season: [ALL_SEASONS],
  imageDataUrl: null,
  notes: "",
};

/** The stored category; the older "T-shirt" is today's "T-shirt e Polo". */
export const normalizeCategory = (value: string): string => (value === "T-shirt" ? "T-shirt e Polo" : value);

export const normalizeOwnership = (value: unknown): Ownership => (value === "to_buy" || value === "to_sell" ? value : "owned");

const SEASON_VALUES: readonly string[] = SEASONS.map(([value]) => value);

/** ["Tutte"], or a non-empty list of distinct seasons that is not all four. */
export function normalizeSeasons(values: readonly unknown[]): string[] {
  if (values.includes(ALL_SEASONS)) return [ALL_SEASONS];
  const seasons = [...new Set(values.filter((value): value is string => typeof value === "string" && SEASON_VALUES.includes(value)))];
  return seasons.length === 0 || seasons.length === SEASON_VALUES.length ? [ALL_SEASONS] : seasons;
}

/** A stored season column: a JSON array, a single season text, or nothing. */
export function readStoredSeasons(stored: unknown): string[] {
  if (typeof stored !== "string") return [ALL_SEASONS];
  try {
    const parsed = JSON.parse(stored) as unknown;
    return normalizeSeasons(Array.isArray(parsed) ? parsed : [parsed]);
  } catch {
    return normalizeSeasons([stored.trim()]);
  }
}

/** A value list's label in the interface language (the stored value is the Italian one). */
export function listLabel(list: ReadonlyArray<readonly [string, string]>, value: string, language: string): string {
  return language === "en" ? (list.find(([stored]) => stored === value)?.[1] ?? value) : value;
}

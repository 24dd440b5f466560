// The wardrobe's items and outfits while the program runs; they load together.
import { createExternalStore } from "../../shell/externalStore";
import { loadOutfits, loadWardrobeItems } from "./repository";
import type { Outfit, WardrobeItem } from "./types";

export const wardrobeStore = createExternalStore<{ items: WardrobeItem[]; outfits: Outfit[]; loaded: boolean }>(() => ({ items: [], outfits: [], loaded: false }));

export { RELOAD_WARDROBE } from "./messages";

export async function reloadWardrobe(): Promise<void> {
  const [items, outfits] = await Promise.all([loadWardrobeItems(), loadOutfits()]);
  wardrobeStore.update({ items, outfits, loaded: true });
}

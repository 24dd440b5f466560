// What an outfit card shows of its items: links to items that no longer exist are skipped.
import type { Outfit, WardrobeItem } from "../types";

export const COLLAGE_SIZE = 4;

export function outfitCollage(outfit: Outfit, items: readonly WardrobeItem[]) {
  const byId = new Map(items.map((item) => [item.id, item]));
  const present = outfit.itemIds.flatMap((id) => byId.get(id) ?? []);
  return { shown: present.slice(0, COLLAGE_SIZE), more: Math.max(0, present.length - COLLAGE_SIZE), present };
}

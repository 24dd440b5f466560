// The wardrobe_items, outfits and outfit_items tables.
import { nowIso, openRepositoryDatabase, recordDeletion, recordDeletionsForQuery } from "../../data";
import { newId, trimmedOr, trimmedOrNull } from "../../data/repository-helpers";
import { text, textOrNull, type Row } from "../../data/row-values";
import { normalizeCategory, normalizeOwnership, normalizeSeasons, readStoredSeasons, type Outfit, type OutfitInput, type WardrobeItem, type WardrobeItemInput } from "./types";
import { hexColorOr } from "../../data/color";

const toItem = (row: Row): WardrobeItem => ({
  id: text(row.id),
  name: text(row.name),
  category: normalizeCategory(text(row.category)),
  mainColor: hexColorOr(row.main_color, "#ffffff"),
  mainColorName: text(row.main_color_name),
  ownershipStatus: normalizeOwnership(row.ownership_status),
  season: readStoredSeasons(row.season),
  imageDataUrl: textOrNull(row.image_data_url),
  notes: text(row.notes),
  createdAt: text(row.created_at),
  updatedAt: text(row.updated_at),
});

export async function loadWardrobeItems(): Promise<WardrobeItem[]> {
  const database = await openRepositoryDatabase();
  const rows = await database.select<Row>("SELECT * FROM wardrobe_items ORDER BY updated_at DESC, name COLLATE NOCASE");
  return rows.map(toItem);
}

const SAVE_ITEM = `INSERT INTO wardrobe_items (id, name, category, main_color, main_color_name, ownership_status, season, image_data_url, notes, created_at, updated_at)
  VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $10)
  ON CONFLICT(id) DO UPDATE SET name = excluded.name, category = excluded.category, main_color = excluded.main_color,
    main_color_name = excluded.main_color_name, ownership_status = excluded.ownership_status, season = excluded.season,
    image_data_url = excluded.image_data_url, notes = excluded.notes, updated_at = excluded.updated_at`;

export async function saveWardrobeItem(item: WardrobeItemInput): Promise<string> {
  const database = await openRepositoryDatabase();
  const id = newId(item.id);
  await database.execute(SAVE_ITEM, [
    id,
    item.name.trim(),
    normalizeCategory(item.category),
    trimmedOr(item.mainColor, "#ffffff"),
    trimmedOr(item.mainColorName, "Non indicato"),
    normalizeOwnership(item.ownershipStatus),
    JSON.stringify(normalizeSeasons(item.season)),
    trimmedOrNull(item.imageDataUrl),
    item.notes.trim(),
    nowIso(),
  ]);
  return id;
}

/** The item and its outfit links go; the outfits stay with fewer items. */
export async function deleteWardrobeItem(id: string): Promise<void> {
  const database = await openRepositoryDatabase();
  await database.transaction(async (transaction) => {
    await recordDeletionsForQuery(transaction, "outfit_items", "SELECT id FROM outfit_items WHERE wardrobe_item_id = $1", [id]);
    await recordDeletion(transaction, "wardrobe_items", id);
    await transaction.execute("DELETE FROM outfit_items WHERE wardrobe_item_id = $1", [id]);
    await transaction.execute("DELETE FROM wardrobe_items WHERE id = $1", [id]);
  });
}

export async function loadOutfits(): Promise<Outfit[]> {
  const database = await openRepositoryDatabase();
  const rows = await database.select<Row>("SELECT * FROM outfits ORDER BY updated_at DESC, name COLLATE NOCASE");
  const links = await database.select<Row>("SELECT outfit_id, wardrobe_item_id FROM outfit_items ORDER BY rowid");
  const itemsOf = new Map<string, string[]>();
  for (const link of links) {
    const outfitId = text(link.outfit_id);
    itemsOf.set(outfitId, [...(itemsOf.get(outfitId) ?? []), text(link.wardrobe_item_id)]);
  }
  return rows.map((row) => ({
    id: text(row.id),
    name: text(row.name),
    occasion: text(row.occasion),
    season: text(row.season),
    notes: text(row.notes),
    itemIds: itemsOf.get(text(row.id)) ?? [],
    createdAt: text(row.created_at),
    updatedAt: text(row.updated_at),
  }));
}

const SAVE_OUTFIT = `INSERT INTO outfits (id, name, occasion, season, notes, created_at, updated_at) VALUES ($1, $2, $3, $4, $5, $6, $6)
  ON CONFLICT(id) DO UPDATE SET name = excluded.name, occasion = excluded.occasion, season = excluded.season, notes = excluded.notes,
    updated_at = excluded.updated_at`;

/** Saves the outfit and replaces its links with new ones, one per distinct item, in the order given. */
export async function saveOutfit(outfit: OutfitInput): Promise<string> {
  const database = await openRepositoryDatabase();
  const id = newId(outfit.id);
  const itemIds = [...new Set(outfit.itemIds.map((itemId) => itemId.trim()).filter((itemId) => itemId !== ""))];
  await database.transaction(async (transaction) => {
    await transaction.execute(SAVE_OUTFIT, [id, outfit.name.trim(), trimmedOrNull(outfit.occasion), trimmedOrNull(outfit.season), outfit.notes.trim(), nowIso()]);
    await recordDeletionsForQuery(transaction, "outfit_items", "SELECT id FROM outfit_items WHERE outfit_id = $1", [id]);
    await transaction.execute("DELETE FROM outfit_items WHERE outfit_id = $1", [id]);
    for (const itemId of itemIds) {
      await transaction.execute("INSERT INTO outfit_items (id, outfit_id, wardrobe_item_id) VALUES ($1, $2, $3)", [crypto.randomUUID(), id, itemId]);
    }
  });
  return id;
}

export async function deleteOutfit(id: string): Promise<void> {
  const database = await openRepositoryDatabase();
  await database.transaction(async (transaction) => {
    await recordDeletionsForQuery(transaction, "outfit_items", "SELECT id FROM outfit_items WHERE outfit_id = $1", [id]);
    await recordDeletion(transaction, "outfits", id);
    await transaction.execute("DELETE FROM outfit_items WHERE outfit_id = $1", [id]);
    await transaction.execute("DELETE FROM outfits WHERE id = $1", [id]);
  });
}

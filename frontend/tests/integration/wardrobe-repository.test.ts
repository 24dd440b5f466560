// Wardrobe items, outfits and their links on a real database through the real host.
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { NEW_WARDROBE_ITEM, type WardrobeItemInput } from "../../src/collections/wardrobe/types";
import { openCollectionsPage, type CollectionsPage } from "../collections-page-load";
import { startHarness, type Harness } from "../harness";
import { removeLocalStorage } from "../memory-storage";
import { deletionRecords } from "../wallet-page-load";

vi.setConfig({ testTimeout: 60_000, hookTimeout: 60_000 });

let host: Harness;
let page: CollectionsPage;

beforeAll(async () => {
  host = await startHarness();
  page = await openCollectionsPage("Armadio");
});
afterAll(async () => {
  removeLocalStorage();
  await host.stop();
});

const item = (name: string, fields: Partial<WardrobeItemInput> = {}) => page.wardrobe.saveWardrobeItem({ ...NEW_WARDROBE_ITEM, name, ...fields });
const links = (outfitId: string) =>
  page.db.select<{ id: string; wardrobe_item_id: string }>("SELECT id, wardrobe_item_id FROM outfit_items WHERE outfit_id = $1 ORDER BY rowid", [outfitId]);
const outfitOf = async (id: string) => (await page.wardrobe.loadOutfits()).find((outfit) => outfit.id === id);

describe("items", () => {
  it("stores the normalised seasons, the fallback colour name and the trimmed texts; created_at stays", async () => {
    const id = await item("  Camicia lino ", { season: ["Primavera", "Estate", "Autunno", "Inverno"], mainColorName: "  ", mainColor: " ", notes: " estate " });
    const [row] = await page.db.select<Record<string, string>>("SELECT * FROM wardrobe_items WHERE id = $1", [id]);
    expect(row).toMatchObject({ name: "Camicia lino", season: '["Tutte"]', main_color_name: "Non indicato", main_color: "#ffffff", notes: "estate", image_data_url: null });
    await new Promise((resolve) => setTimeout(resolve, 5));
    await item("Camicia lino", { id, season: ["Estate"] });
    const [again] = await page.db.select<Record<string, string>>("SELECT * FROM wardrobe_items WHERE id = $1", [id]);
    expect(again.created_at).toBe(row.created_at);
    expect(again.updated_at > row.updated_at).toBe(true);
    expect(again.season).toBe('["Estate"]');
  });

  it("reads older rows: a plain season text, unreadable seasons, the old T-shirt category and unknown ownership", async () => {
    const insert = (id: string, category: string, season: string, ownership: string) =>
      page.db.execute(
        "INSERT INTO wardrobe_items (id, name, category, season, ownership_status, created_at, updated_at) VALUES ($1, $1, $2, $3, $4, 'x', 'x')",
        [id, category, season, ownership],
      );
    await insert("plain", "T-shirt", "Estate", "borrowed");
    await insert("broken", "Felpe", "[oops", "to_sell");
    const items = await page.wardrobe.loadWardrobeItems();
    expect(items.find((entry) => entry.id === "plain")).toMatchObject({ category: "T-shirt e Polo", season: ["Estate"], ownershipStatus: "owned" });
    expect(items.find((entry) => entry.id === "broken")).toMatchObject({ season: ["Tutte"], ownershipStatus: "to_sell" });
  });
});

describe("outfits", () => {
  it("replaces the links with new ones on every save, recording the old ones", async () => {
    const [a, b, c] = [await item("Jeans"), await item("Sneakers"), await item("Felpa")];
    const outfit = await page.wardrobe.saveOutfit({ name: " Weekend ", occasion: "Casual", season: "", notes: "", itemIds: [b, a, b, " ", c] });
    const first = await links(outfit);
    expect(first.map((link) => link.wardrobe_item_id)).toEqual([b, a, c]);
    expect(await outfitOf(outfit)).toMatchObject({ name: "Weekend", occasion: "Casual", season: "", itemIds: [b, a, c] });
    const [row] = await page.db.select<{ season: string | null }>("SELECT season FROM outfits WHERE id = $1", [outfit]);
    expect(row.season).toBeNull();

    await page.wardrobe.saveOutfit({ ...(await outfitOf(outfit))!, id: outfit });
    const second = await links(outfit);
    expect(second.map((link) => link.wardrobe_item_id)).toEqual([b, a, c]);
    expect(second.some((link) => first.some((old) => old.id === link.id))).toBe(false);
    expect(await deletionRecords(page.db, "outfit_items")).toEqual(expect.arrayContaining(first.map((link) => link.id)));
  });

  it("deleting an item takes it out of every outfit and records each removed link; the outfits stay", async () => {
    const [shirt, shoes] = [await item("Polo"), await item("Mocassini")];
    const one = await page.wardrobe.saveOutfit({ name: "Ufficio", occasion: "", season: "", notes: "", itemIds: [shirt, shoes] });
    const two = await page.wardrobe.saveOutfit({ name: "Cena", occasion: "", season: "Estate", notes: "", itemIds: [shirt] });
    const removed = [...(await links(one)), ...(await links(two))].filter((link) => link.wardrobe_item_id === shirt).map((link) => link.id);
    await page.wardrobe.deleteWardrobeItem(shirt);
    expect((await outfitOf(one))?.itemIds).toEqual([shoes]);
    expect((await outfitOf(two))?.itemIds).toEqual([]);
    const records = await deletionRecords(page.db, "outfit_items");
    expect(records).toEqual(expect.arrayContaining(removed));
    expect(await deletionRecords(page.db, "wardrobe_items")).toContain(shirt);
  });

  it("deleting an outfit records it and its links and leaves the items", async () => {
    const jacket = await item("Giacca");
    const outfit = await page.wardrobe.saveOutfit({ name: "Pioggia", occasion: "", season: "", notes: "", itemIds: [jacket] });
    const [link] = await links(outfit);
    await page.wardrobe.deleteOutfit(outfit);
    expect(await outfitOf(outfit)).toBeUndefined();
    expect(await deletionRecords(page.db, "outfits")).toContain(outfit);
    expect(await deletionRecords(page.db, "outfit_items")).toContain(link.id);
    expect((await page.wardrobe.loadWardrobeItems()).some((entry) => entry.id === jacket)).toBe(true);
  });
});

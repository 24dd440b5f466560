import { describe, expect, it } from "vitest";
import { toggleSeason } from "./page/ItemDialog";
import { outfitCollage } from "./page/outfitCollage";
import { NEW_WARDROBE_ITEM, normalizeCategory, normalizeOwnership, normalizeSeasons, readStoredSeasons, type Outfit, type WardrobeItem } from "./types";

describe("seasons", () => {
  it.each([
    [["Primavera", "Estate", "Autunno", "Inverno"], ["Tutte"]],
    [["Estate", "Tutte"], ["Tutte"]],
    [["Estate", "Estate", "Inverno"], ["Estate", "Inverno"]],
    [["Mai", 3], ["Tutte"]],
    [[], ["Tutte"]],
  ])("%j normalises to %j", (given, expected) => {
    expect(normalizeSeasons(given)).toEqual(expected);
  });

  it.each([
    ['["Estate","Autunno"]', ["Estate", "Autunno"]],
    ["Estate", ["Estate"]],
    ['"Inverno"', ["Inverno"]],
    ["{broken", ["Tutte"]],
    [null, ["Tutte"]],
  ])("the stored column %j reads as %j", (stored, expected) => {
    expect(readStoredSeasons(stored)).toEqual(expected);
  });

  it.each([
    [["Tutte"], "Estate", ["Estate"]],
    [["Estate"], "Estate", ["Tutte"]],
    [["Estate", "Inverno"], "Tutte", ["Tutte"]],
    [["Primavera", "Estate", "Autunno"], "Inverno", ["Tutte"]],
    [["Estate"], "Inverno", ["Estate", "Inverno"]],
  ])("the chips: %j then %s give %j", (current, chosen, expected) => {
    expect(toggleSeason(current, chosen)).toEqual(expected);
  });
});

describe("stored values", () => {
  it("reads the older category and unknown ownership", () => {
    expect(normalizeCategory("T-shirt")).toBe("T-shirt e Polo");
    expect(normalizeCategory("Giacche")).toBe("Giacche");
    expect([normalizeOwnership("to_buy"), normalizeOwnership("to_sell"), normalizeOwnership("lost"), normalizeOwnership(null)]).toEqual(["to_buy", "to_sell", "owned", "owned"]);
  });
});

describe("an outfit's collage", () => {
  const item = (id: string): WardrobeItem => ({ ...NEW_WARDROBE_ITEM, id, name: id, createdAt: "", updatedAt: "" });
  const outfit = (itemIds: string[]): Outfit => ({ id: "o", name: "o", occasion: "", season: "", notes: "", itemIds, createdAt: "", updatedAt: "" });

  it("shows four items and counts the rest", () => {
    const items = ["a", "b", "c", "d", "e", "f"].map(item);
    const collage = outfitCollage(outfit(items.map((entry) => entry.id)), items);
    expect(collage.shown.map((entry) => entry.id)).toEqual(["a", "b", "c", "d"]);
    expect(collage.more).toBe(2);
  });

  it("skips links to items that no longer exist", () => {
    const collage = outfitCollage(outfit(["gone", "a", "b"]), [item("a"), item("b")]);
    expect(collage.present.map((entry) => entry.id)).toEqual(["a", "b"]);
    expect(collage.more).toBe(0);
  });
});

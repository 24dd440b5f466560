import { describe, expect, it } from "vitest";
import { UNCATEGORIZED } from "../constants";
import { cutToCodePoints, onlineAmounts, onlineErrorKey, onlineFoodInput, servingGrams } from "./onlineFoods";

describe("online food helpers", () => {
  it("cuts a query by code point, never inside a surrogate pair", () => {
    const query = `${"a".repeat(79)}🍎🍎`;
    const cut = cutToCodePoints(query, 80);
    expect(cut).toBe(`${"a".repeat(79)}🍎`);
    expect(() => encodeURIComponent(cut)).not.toThrow();
  });

  it.each([
    [{ code: "INVALID_BARCODE" }, "nutrition.online.invalidBarcode"],
    [{ code: "PRODUCT_NOT_FOUND", message: "whatever" }, "nutrition.online.notFound"],
    [{ code: "OPENFOODFACTS_RATE_LIMITED" }, "nutrition.online.rateLimited"],
    [{ code: "OPENFOODFACTS_UNAVAILABLE" }, "nutrition.online.unavailable"],
    [new Error("QUERY_TOO_SHORT"), "nutrition.online.minChars"],
    [{ code: "SOMETHING_ELSE", message: "PRODUCT_NOT_FOUND" }, "nutrition.online.failed"],
    [null, "nutrition.online.failed"],
  ])("maps %j to %s", (error, key) => {
    expect(onlineErrorKey(error)).toBe(key);
  });

  it.each([
    ["30 g", 30],
    ["1 serving (25.5g)", 25.5],
    ["1 porzione (25,5 g)", 25.5],
    ["30 grams", null],
    ["250 ml", null],
    ["0 g", null],
    [null, null],
  ])("reads the grams of the serving %j as %j", (text, grams) => {
    expect(servingGrams(text)).toBe(grams);
  });

  it("turns a record into a food of the own list, trimming texts and reading missing values as none", () => {
    const record = { name: "  ", brand: " Acme ", barcode: " 800123 ", kcal_100g: 250, carbs_100g: null, protein_100g: Number.NaN, fat_100g: 5, sugars_100g: 12, serving_size: "1 bar (40 g)" };
    expect(onlineFoodInput(record, "Unknown food")).toEqual({
      name: "Unknown food",
      brand: "Acme",
      barcode: "800123",
      category: UNCATEGORIZED,
      kcalPer100g: 250,
      carbsPer100g: 0,
      proteinPer100g: 0,
      fatsPer100g: 5,
      sugarsPer100g: 12,
      saltPer100g: null,
      defaultGrams: 40,
    });
    expect(onlineFoodInput({ name: " Oats ", brand: "  " }, "Unknown food")).toMatchObject({ name: "Oats", brand: null, barcode: null, defaultGrams: 100 });
    expect(onlineAmounts(record, 40)).toEqual({ kcal: 100, carbs: 0, protein: 0, fats: 2, sugars: 0 });
  });
});

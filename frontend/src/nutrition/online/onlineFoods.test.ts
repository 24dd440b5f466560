import { describe, expect, it } from "vitest";
import { cutToCodePoints, onlineErrorKey, servingGrams } from "./onlineFoods";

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
});

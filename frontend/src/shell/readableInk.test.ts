import { describe, expect, it } from "vitest";
import { DARK_INK, LIGHT_INK, readableInk, relativeLuminance } from "./readableInk";

describe("readableInk", () => {
  it.each([
    ["a deep purple keeps white", "#4f3cc9", LIGHT_INK],
    ["a mid green takes dark text", "#00a884", DARK_INK],
    ["a mid blue takes dark text", "#4784ff", DARK_INK],
    ["yellow takes dark text", "#f2b42a", DARK_INK],
    ["black keeps white", "#000000", LIGHT_INK],
  ])("%s", (_case, background, ink) => {
    expect(readableInk(background)).toBe(ink);
  });

  it("reads luminance from #rrggbb only", () => {
    expect(relativeLuminance("#ffffff")).toBeCloseTo(1);
    expect(relativeLuminance("FFFFFF")).toBeCloseTo(1);
    expect(relativeLuminance("white")).toBe(0);
  });
});

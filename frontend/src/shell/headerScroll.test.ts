import { describe, expect, it } from "vitest";
import { wheelScrollLeft } from "./headerScroll";

describe("wheelScrollLeft", () => {
  const base = { scrollLeft: 100, maxScrollLeft: 600, stripWidth: 400 };
  it.each([
    ["pixels, vertical wheel", { deltaX: 0, deltaY: 50, deltaMode: 0 }, 150],
    ["the larger delta wins", { deltaX: -80, deltaY: 30, deltaMode: 0 }, 20],
    ["lines count 18 pixels", { deltaX: 0, deltaY: 3, deltaMode: 1 }, 154],
    ["pages count the strip's width", { deltaX: 0, deltaY: 1, deltaMode: 2 }, 500],
    ["clamped at the end", { deltaX: 0, deltaY: 2, deltaMode: 2 }, 600],
    ["clamped at the start", { deltaX: 0, deltaY: -500, deltaMode: 0 }, 0],
  ])("%s", (_case, wheel, expected) => {
    expect(wheelScrollLeft({ ...base, ...wheel })).toBe(expected);
  });
});

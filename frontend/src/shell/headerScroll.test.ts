import { describe, expect, it } from "vitest";
import { revealScrollLeft, wheelScrollLeft } from "./headerScroll";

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

describe("revealScrollLeft", () => {
  const strip = { scrollLeft: 200, stripWidth: 500, margin: 8 };
  it.each([
    ["already in view stays", { entryLeft: 300, entryWidth: 100 }, 200],
    ["left of the view comes in at the start", { entryLeft: 120, entryWidth: 90 }, 112],
    ["right of the view comes in at the end", { entryLeft: 680, entryWidth: 90 }, 278],
    ["the first entry goes to 0, never below", { entryLeft: 2, entryWidth: 90 }, 0],
    ["wider than the strip shows its start", { entryLeft: 900, entryWidth: 600 }, 892],
  ])("%s", (_case, entry, expected) => {
    expect(revealScrollLeft({ ...strip, ...entry })).toBe(expected);
  });
});

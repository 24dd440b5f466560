// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import {
  HEADER_ORDER_KEY,
  HEADER_VISIBILITY_KEY,
  loadHeaderOrder,
  loadHeaderVisibility,
  moveHeaderEntry,
  normalizeHeaderOrder,
  normalizeHeaderVisibility,
  sectionAfterHeaderChange,
  visibleHeaderEntries,
} from "./headerPreferences";
import { HEADER_SECTIONS, type HeaderSectionId, type SectionId } from "./sections";

const DEFAULT_ORDER = HEADER_SECTIONS.map((section) => section.id);

describe("normalizeHeaderVisibility", () => {
  it.each([
    ["nothing stored", undefined, { home: false, board: true, wallet: true }],
    ["an array", ["home"], { home: false, board: true, wallet: true }],
    ["home true, board false", { home: true, board: false }, { home: true, board: false, wallet: true }],
    ["non-boolean values", { home: "true", board: 0, wallet: null }, { home: false, board: true, wallet: true }],
  ])("%s", (_case, stored, expected) => {
    const visibility = normalizeHeaderVisibility(stored);
    expect(Object.keys(visibility)).toEqual(DEFAULT_ORDER);
    for (const [id, visible] of Object.entries(expected)) expect(visibility[id as HeaderSectionId]).toBe(visible);
  });
});

describe("normalizeHeaderOrder", () => {
  it.each<[string, unknown, HeaderSectionId[]]>([
    ["nothing stored", undefined, DEFAULT_ORDER],
    ["not an array", { board: 1 }, DEFAULT_ORDER],
    ["only unknown ids", ["timeline", 3, "x"], DEFAULT_ORDER],
    [
      "a stored order missing newer sections",
      ["board", "wallet", "home"],
      ["board", "wallet", "home", ...DEFAULT_ORDER.filter((id) => !["board", "wallet", "home"].includes(id))],
    ],
    [
      "duplicates and unknown ids dropped",
      ["files", "nope", "files", "tracker"],
      ["files", "tracker", ...DEFAULT_ORDER.filter((id) => id !== "files" && id !== "tracker")],
    ],
  ])("%s", (_case, stored, expected) => {
    expect(normalizeHeaderOrder(stored)).toEqual(expected);
  });
});

describe("stored preferences", () => {
  afterEach(() => localStorage.clear());

  it("ignores unreadable JSON", () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    localStorage.setItem(HEADER_ORDER_KEY, "[board");
    localStorage.setItem(HEADER_VISIBILITY_KEY, "{");
    expect(loadHeaderOrder()).toEqual(DEFAULT_ORDER);
    expect(loadHeaderVisibility().home).toBe(false);
    expect(warn).toHaveBeenCalled();
    warn.mockRestore();
  });
});

describe("header entries", () => {
  const visibility = normalizeHeaderVisibility({ home: true, wallet: false });

  it("lists visible, built entries in stored order", () => {
    const built = new Set<HeaderSectionId>(["home", "board", "wallet"]);
    expect(visibleHeaderEntries(["board", "wallet", "tracker", "home"], visibility, built)).toEqual(["board", "home"]);
  });

  it.each<[SectionId, SectionId]>([
    ["wallet", "home"],
    ["board", "board"],
    ["todo", "todo"],
    ["terms", "terms"],
    ["home", "home"],
  ])("on %s after the change shows %s", (section, expected) => {
    expect(sectionAfterHeaderChange(section, visibility)).toBe(expected);
  });

  it("keeps home on screen even when its entry is hidden", () => {
    expect(sectionAfterHeaderChange("home", normalizeHeaderVisibility({}))).toBe("home");
    expect(sectionAfterHeaderChange("timeline", normalizeHeaderVisibility({ board: false }))).toBe("home");
  });
});

describe("moveHeaderEntry", () => {
  const order: HeaderSectionId[] = ["home", "tracker", "wallet", "board"];
  it.each([
    ["board above home", "board", "home", ["board", "home", "tracker", "wallet"]],
    ["home down onto wallet", "home", "wallet", ["tracker", "wallet", "home", "board"]],
    ["onto its neighbour", "tracker", "wallet", ["home", "wallet", "tracker", "board"]],
    ["onto itself", "wallet", "wallet", order],
    ["an entry not in the order", "files", "home", order],
  ] as const)("moves %s", (_case, moved, target, expected) => {
    expect(moveHeaderEntry(order, moved, target)).toEqual(expected);
  });
});

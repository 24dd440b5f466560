import { beforeEach, describe, expect, it, vi } from "vitest";

// A fresh copy of the dictionaries each time: the test setup loads every text into the shared one.
async function freshDictionaries() {
  vi.resetModules();
  const dictionaries = await import("./dictionaries");
  const { createTranslator } = await import("./translator");
  return { ...dictionaries, createTranslator };
}

describe("text loading", () => {
  beforeEach(() => void vi.resetModules());

  it("starts with the first frame's texts only and adds the rest on loadTexts", async () => {
    const { SHELL_TEXT_PREFIXES, ITALIAN_DICTIONARY, createTranslator, loadTexts, textsReady } = await freshDictionaries();
    expect(SHELL_TEXT_PREFIXES).toEqual(expect.arrayContaining(["common", "home", "nav"]));
    expect(SHELL_TEXT_PREFIXES).not.toContain("board");
    const prefixes = new Set(Object.keys(ITALIAN_DICTIONARY).map((key) => key.split(".")[0]));
    expect([...prefixes].filter((prefix) => !SHELL_TEXT_PREFIXES.includes(prefix))).toEqual([]);

    const t = createTranslator("it");
    expect(t("nav.board")).toBe("Bacheca");
    expect(t("board.deleteConfirm.keyword")).toBe("board.deleteConfirm.keyword");
    expect(textsReady("it")).toBe(false);
    await loadTexts("it");
    expect(textsReady("it")).toBe(true);
    expect(t("board.deleteConfirm.keyword")).toBe("ELIMINA");
  });

  it("loads Italian with English, since English lookups fall back to it", async () => {
    const { createTranslator, loadTexts, textsReady } = await freshDictionaries();
    await loadTexts("en");
    expect(textsReady("en")).toBe(true);
    expect(textsReady("it")).toBe(true);
    expect(createTranslator("en")("board.deleteConfirm.keyword")).toBe("DELETE");
  });
});

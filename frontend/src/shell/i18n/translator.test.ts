// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { APP_LANGUAGE_KEY, loadAppLanguage, localeForLanguage, saveAppLanguage } from "./language";
import { createTranslator, fillMarkers } from "./translator";

describe("createTranslator", () => {
  const dictionaries = {
    it: { "board.setColor": "Imposta colore {color} per {name}", "only.it": "Solo italiano", "x.repeat": "{n} e {n} e {n}" },
    en: { "board.setColor": "Set colour {color} for {name}" },
  };

  it.each([
    ["it", "nav.board", "Bacheca"],
    ["en", "nav.board", "Board"],
    ["fr", "nav.board", "Bacheca"],
    ["en", "missing.everywhere", "missing.everywhere"],
    ["en", "constructor", "constructor"],
  ])("in %s, %s reads %s", (language, key, text) => {
    expect(createTranslator(language)(key)).toBe(text);
  });

  it("falls back to Italian for a key missing from English", () => {
    expect(createTranslator("en", dictionaries)("only.it")).toBe("Solo italiano");
  });

  it("replaces every marker, keeps unknown ones and leaves the text alone without values", () => {
    const t = createTranslator("it", dictionaries);
    expect(t("board.setColor", { color: "#5e6bff", name: "Casa" })).toBe("Imposta colore #5e6bff per Casa");
    expect(t("x.repeat", { n: 3 })).toBe("3 e 3 e 3");
    expect(t("board.setColor", { name: "Casa" })).toBe("Imposta colore {color} per Casa");
    expect(t("board.setColor")).toBe("Imposta colore {color} per {name}");
  });

  it.each([
    ["a value holding a marker stays literal", "{a}-{b}", { a: "{b}", b: "x" }, "{b}-x"],
    ["numbers print in plain decimal form", "{n}|{m}|{k}", { n: 0.5, m: 1e21, k: -3 }, "0.5|1000000000000000000000|-3"],
    ["a name with regex characters", "{a.b}", { "a.b": "ok" }, "ok"],
  ])("%s", (_case, text, values, expected) => {
    expect(fillMarkers(text, values)).toBe(expected);
  });
});

describe("language", () => {
  afterEach(() => localStorage.clear());

  it.each([
    ["en", "en", "en-US"],
    ["it", "it", "it-IT"],
    ["fr", "it", "it-IT"],
    [null, "it", "it-IT"],
  ])("stored %s gives %s and %s", (stored, language, locale) => {
    if (stored !== null) localStorage.setItem(APP_LANGUAGE_KEY, stored);
    expect(loadAppLanguage()).toBe(language);
    expect(localeForLanguage(loadAppLanguage())).toBe(locale);
  });

  it("stores the chosen language", () => {
    saveAppLanguage("en");
    expect(localStorage.getItem(APP_LANGUAGE_KEY)).toBe("en");
    expect(loadAppLanguage()).toBe("en");
  });
});

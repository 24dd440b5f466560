import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { beforeAll, describe, expect, it } from "vitest";
import { britishSpellings } from "../../testing/spelling";
import { SUBSCRIPTION_STATUSES } from "../../wallet/subscriptions/types";
import { INVESTMENT_TYPES } from "../../wallet/types";
import { allDictionaryParts, type Dictionary, type TextLanguage } from "./dictionaries";
import { keySegment } from "./translator";

const SOURCE_ROOT = join(__dirname, "..", "..");

function markers(text: string): string[] {
  return [...new Set(text.match(/\{[^{}]+\}/g) ?? [])].sort();
}

function sourceFiles(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) return sourceFiles(path);
    return /\.tsx?$/.test(name) && !/\.test\.tsx?$/.test(name) ? [path] : [];
  });
}

/**
 * Keys named in code: the literal of every t("…") call, and every other dotted string
 * literal whose first segment is a dictionary prefix (label keys kept in tables).
 */
let parts: Record<TextLanguage, Array<[string, Dictionary]>>;
let ITALIAN_DICTIONARY: Dictionary;
let ENGLISH_DICTIONARY: Dictionary;
const merged = (language: TextLanguage): Dictionary =>
  Object.fromEntries(parts[language].flatMap(([, part]) => Object.entries(part)));

beforeAll(async () => {
  parts = await allDictionaryParts();
  ITALIAN_DICTIONARY = merged("it");
  ENGLISH_DICTIONARY = merged("en");
});

function keysUsedInCode(): Map<string, string> {
  const prefixes = new Set(Object.keys(ITALIAN_DICTIONARY).map((key) => key.split(".")[0]));
  const used = new Map<string, string>();
  for (const file of sourceFiles(SOURCE_ROOT)) {
    if (file.includes(join("i18n", "it")) || file.includes(join("i18n", "en"))) continue;
    const text = readFileSync(file, "utf8");
    for (const match of text.matchAll(/\bt\(\s*["'`]([A-Za-z0-9_.-]+)["'`]/g)) used.set(match[1], file);
    for (const match of text.matchAll(/["'`]([a-z][A-Za-z0-9]*(?:\.[A-Za-z0-9]+)+)["'`]/g)) {
      if (prefixes.has(match[1].split(".")[0])) used.set(match[1], file);
    }
  }
  return used;
}

describe("dictionaries", () => {
  it("have the same keys in both languages", () => {
    const italian = Object.keys(ITALIAN_DICTIONARY).sort();
    const english = Object.keys(ENGLISH_DICTIONARY).sort();
    expect(english.filter((key) => !(key in ITALIAN_DICTIONARY))).toEqual([]);
    expect(italian.filter((key) => !(key in ENGLISH_DICTIONARY))).toEqual([]);
    expect(italian.length).toBeGreaterThan(0);
  });

  it("have no empty text and the same markers per key", () => {
    const faults: string[] = [];
    for (const [key, text] of Object.entries(ITALIAN_DICTIONARY)) {
      const english = ENGLISH_DICTIONARY[key] ?? "";
      if (text.trim() === "") faults.push(`${key}: empty Italian text`);
      if (english.trim() === "") faults.push(`${key}: empty English text`);
      if (markers(text).join() !== markers(english).join()) faults.push(`${key}: markers differ`);
    }
    expect(faults).toEqual([]);
  });

  it("define each key in one file only", () => {
    expect(parts.en.map(([file]) => file)).toEqual(parts.it.map(([file]) => file));
    for (const files of Object.values(parts)) {
      const owner = new Map<string, string>();
      const twice: string[] = [];
      for (const [file, part] of files) {
        for (const key of Object.keys(part)) {
          if (owner.has(key)) twice.push(`${key} in ${owner.get(key)} and ${file}`);
          owner.set(key, file);
        }
      }
      expect(twice).toEqual([]);
    }
  });

  it("name each key by its file's area, in dotted lower camel case", () => {
    // Desktop keys are the English wording in lower-case words; a stored value names one key.
    const segment = /^[a-z0-9][A-Za-z0-9]*$/;
    const storedValueKeys = new Set(["files.deviceType.Altro"]);
    const faults = parts.it.flatMap(([file, part]) =>
      Object.keys(part).filter((key) => {
        const [area, ...rest] = key.split(".");
        return area !== file || rest.length === 0 || (!storedValueKeys.has(key) && !rest.every((name) => segment.test(name)));
      }),
    );
    expect(faults).toEqual([]);
  });

  it.each([
    ["wallet.investment.type", INVESTMENT_TYPES],
    ["subscriptions.status", SUBSCRIPTION_STATUSES],
  ])("label every stored value under %s", (prefix, values) => {
    const keys = values.map((value) => `${prefix}.${keySegment(value)}`);
    expect(keys.filter((key) => !ITALIAN_DICTIONARY[key] || !ENGLISH_DICTIONARY[key])).toEqual([]);
  });

  it.each([
    ["common.appName", "Kelvara", "Kelvara"],
    ["nav.board", "Bacheca", "Board"],
    ["nav.wallet", "Portafoglio", "Wallet"],
    ["settings.sidebar.backup", "Esporta/Importa", "Export/Import"],
    ["board.deleteConfirm.keyword", "ELIMINA", "DELETE"],
    ["board.deleteConfirm.message", "Per confermare, scrivi {keyword} nel campo qui sotto.", "To confirm, type {keyword} in the field below."],
    ["tracker.activities.error.load", "Non sono riuscito a caricare la lista delle attività sportive.", "Could not load the sport activity list."],
    ["recipes.meal.snack", "Snack", "Snack"],
    ["recipes.macro.protein", "Proteine", "Protein"],
    ["recipes.macro.carbs", "Carboidrati", "Carbs"],
    ["recipes.macro.fats", "Grassi", "Fats"],
    ["recipes.detail.basePortions", "Ricetta base: {n} porzioni", "Base recipe: {n} servings"],
    ["settings.backup.section.wardrobe", "Armadio", "Wardrobe"],
    ["desktop.create.routine.with.ai", "Crea scheda con l'IA", "Create routine with AI"],
  ])("hold the fixed texts of %s", (key, italian, english) => {
    expect([ITALIAN_DICTIONARY[key], ENGLISH_DICTIONARY[key]]).toEqual([italian, english]);
  });

  it("spell English the American way and name shortcuts with Ctrl only", () => {
    const faults = Object.entries(ENGLISH_DICTIONARY).flatMap(([key, text]) => britishSpellings(text).map((word) => `${key}: ${word}`));
    const cmd = [...Object.entries(ITALIAN_DICTIONARY), ...Object.entries(ENGLISH_DICTIONARY)].filter(([, text]) => /\bCmd\b|⌘/.test(text));
    expect([...faults, ...cmd.map(([key]) => `${key}: Cmd`)]).toEqual([]);
  });

  it("hold every key the code uses", () => {
    const used = keysUsedInCode();
    expect(used.size).toBeGreaterThan(0);
    const missing = [...used].filter(([key]) => !(key in ITALIAN_DICTIONARY)).map(([key, file]) => `${key} (${file})`);
    expect(missing).toEqual([]);
  });
});

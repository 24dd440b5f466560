// Each language's dictionary is merged from one file per key prefix (it/<prefix>.ts,
// en/<prefix>.ts), each exporting a flat map of key to text as its default export.
// A module adds its texts by adding its two files; nothing here needs editing.
//
// The first script carries only the texts of the first frame (the prefixes in the braces
// below: header, footer, home). Every other file of a language is loaded as one chunk
// (`loadTexts`) before the first module view shows; the shell gates module views on it.
import type { Dictionary, DictionaryFiles, TextLanguage } from "./dictionaryTypes";

export type { Dictionary, DictionaryFiles, TextLanguage };

const shellFiles: Record<TextLanguage, DictionaryFiles> = {
  it: import.meta.glob<{ default: Dictionary }>("./it/{common,home,legal,nav}.ts", { eager: true }),
  en: import.meta.glob<{ default: Dictionary }>("./en/{common,home,legal,nav}.ts", { eager: true }),
};

const allFiles: Record<TextLanguage, () => Promise<{ default: DictionaryFiles }>> = {
  it: () => import("./all/it"),
  en: () => import("./all/en"),
};

/** The part files of one language by file name, in file-name order. */
export function dictionaryParts(files: DictionaryFiles): Array<[string, Dictionary]> {
  return Object.keys(files)
    .sort()
    .map((path) => [path.replace(/^.*\//, "").replace(/\.ts$/, ""), files[path].default]);
}

function merge(files: DictionaryFiles): Record<string, string> {
  return Object.fromEntries(dictionaryParts(files).flatMap(([, part]) => Object.entries(part)));
}

// Live maps: `loadTexts` adds to them, and translators read them at each lookup.
const italian = merge(shellFiles.it);
const english = merge(shellFiles.en);
export const ITALIAN_DICTIONARY: Dictionary = italian;
export const ENGLISH_DICTIONARY: Dictionary = english;
export const DICTIONARIES: Readonly<Record<TextLanguage, Dictionary>> = { it: italian, en: english };

/** The prefixes whose texts are in the first script. */
export const SHELL_TEXT_PREFIXES: readonly string[] = dictionaryParts(shellFiles.it).map(([prefix]) => prefix);

const loaded: Record<TextLanguage, boolean> = { it: false, en: false };
const loading: Partial<Record<TextLanguage, Promise<void>>> = {};

function loadLanguage(language: TextLanguage): Promise<void> {
  loading[language] ??= allFiles[language]().then(
    (module) => {
      Object.assign(language === "en" ? english : italian, merge(module.default));
      loaded[language] = true;
    },
    (error: unknown) => {
      delete loading[language];
      throw error;
    },
  );
  return loading[language];
}

/** The languages a view in `language` reads: its own and Italian, the fallback. */
function languagesFor(language: string): TextLanguage[] {
  return language === "en" ? ["it", "en"] : ["it"];
}

/** True once every text a view in `language` may look up is in memory. */
export function textsReady(language: string): boolean {
  return languagesFor(language).every((part) => loaded[part]);
}

const readyPromises = new Map<TextLanguage, Promise<void>>();

/**
 * Loads every text of `language` (and of Italian, the fallback), once per language; the
 * same promise until it settles, so a view may suspend on it.
 */
export function loadTexts(language: string): Promise<void> {
  const key: TextLanguage = language === "en" ? "en" : "it";
  let promise = readyPromises.get(key);
  if (!promise) {
    promise = Promise.all(languagesFor(key).map(loadLanguage)).then(
      () => undefined,
      (error: unknown) => {
        readyPromises.delete(key);
        throw error;
      },
    );
    readyPromises.set(key, promise);
  }
  return promise;
}

/** Every part file of both languages, loading them first (for checks over all texts). */
export async function allDictionaryParts(): Promise<Record<TextLanguage, Array<[string, Dictionary]>>> {
  const [it, en] = await Promise.all([allFiles.it(), allFiles.en()]);
  return { it: dictionaryParts(it.default), en: dictionaryParts(en.default) };
}

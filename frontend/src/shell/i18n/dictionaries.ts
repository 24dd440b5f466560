// Each language's dictionary is merged from one file per key prefix (it/<prefix>.ts,
// en/<prefix>.ts), each exporting a flat map of key to text as its default export.
// A module adds its texts by adding its two files; nothing here needs editing.
export type Dictionary = Readonly<Record<string, string>>;

type DictionaryFiles = Record<string, { default: Dictionary }>;

const italianFiles = import.meta.glob<{ default: Dictionary }>("./it/*.ts", { eager: true });
const englishFiles = import.meta.glob<{ default: Dictionary }>("./en/*.ts", { eager: true });

/** The part files of one language by file name, in file-name order. */
export function dictionaryParts(files: DictionaryFiles): Array<[string, Dictionary]> {
  return Object.keys(files)
    .sort()
    .map((path) => [path.replace(/^.*\//, "").replace(/\.ts$/, ""), files[path].default]);
}

function merge(files: DictionaryFiles): Dictionary {
  return Object.freeze(Object.assign({}, ...dictionaryParts(files).map(([, part]) => part)));
}

export const ITALIAN_DICTIONARY: Dictionary = merge(italianFiles);
export const ENGLISH_DICTIONARY: Dictionary = merge(englishFiles);
export const DICTIONARIES: Readonly<Record<"it" | "en", Dictionary>> = {
  it: ITALIAN_DICTIONARY,
  en: ENGLISH_DICTIONARY,
};
export const DICTIONARY_PARTS = {
  it: dictionaryParts(italianFiles),
  en: dictionaryParts(englishFiles),
};

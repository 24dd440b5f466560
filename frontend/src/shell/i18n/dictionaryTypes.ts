// The shapes of the text dictionaries and of their files as the build gathers them.
export type Dictionary = Readonly<Record<string, string>>;
export type TextLanguage = "it" | "en";

export type DictionaryFiles = Record<string, { default: Dictionary }>;

import { DICTIONARIES, type Dictionary } from "./dictionaries";

export type TranslationValue = string | number;
export type TranslationValues = Readonly<Record<string, TranslationValue>>;
export type Translate = (key: string, values?: TranslationValues) => string;

function valueText(value: TranslationValue): string {
  if (typeof value !== "number") return String(value);
  const plain = String(value);
  if (!Number.isFinite(value) || !/e/i.test(plain)) return plain;
  return value.toLocaleString("en-US", { useGrouping: false, maximumFractionDigits: 20 });
}

/**
 * Replaces every "{name}" marker that has a value; markers without one stay.
 * One pass over the text, so a value that itself contains a marker is kept literally.
 */
export function fillMarkers(text: string, values: TranslationValues): string {
  return text.replace(/\{([^{}]+)\}/g, (marker, name: string) =>
    Object.prototype.hasOwnProperty.call(values, name) ? valueText(values[name]) : marker,
  );
}

/** A stored value ("date-desc", "stock_etf") as a key segment in lower camel case. */
export const keySegment = (value: string): string => value.replace(/[-_]+([A-Za-z0-9])/g, (_match, next: string) => next.toUpperCase());

function entry(dictionary: Dictionary, key: string): string | undefined {
  return Object.prototype.hasOwnProperty.call(dictionary, key) ? dictionary[key] : undefined;
}

/** Lookup: the language's text, else the Italian one, else the key itself. */
export function createTranslator(
  language: string,
  dictionaries: Readonly<Record<"it" | "en", Dictionary>> = DICTIONARIES,
): Translate {
  const italian = dictionaries.it;
  const dictionary = language === "en" ? dictionaries.en : italian;
  return (key, values) => {
    const text = entry(dictionary, key) ?? entry(italian, key) ?? key;
    return values ? fillMarkers(text, values) : text;
  };
}

// Numbers typed by a person, read with the separators of the interface language:
// Italian "2.000,50", English "2,000.50". Grouping marks are understood; the other
// language's decimal mark is accepted where it cannot be a grouping mark ("72.4" in
// Italian, "45,5" in English). Anything else is unreadable, never read in part.
import type { AppLanguage } from "./i18n/language";
import type { Translate } from "./i18n/translator";

export type NumberReading = { kind: "empty" } | { kind: "number"; value: number } | { kind: "unreadable" };

interface Marks {
  decimal: "," | ".";
  group: "," | ".";
}

const marksOf = (language: AppLanguage): Marks => (language === "en" ? { decimal: ".", group: "," } : { decimal: ",", group: "." });

const SPACES = /[\s\u00a0\u2009\u202f]/g;
const SHAPE = /^([+\-\u2212]?)([\d.,]+)$/;
const escape = (mark: string) => (mark === "." ? "\\." : mark);
const grouped = (mark: string) => new RegExp(`^\\d{1,3}(${escape(mark)}\\d{3})+$`);
const oneGroup = (mark: string) => new RegExp(`^[1-9]\\d{0,2}${escape(mark)}\\d{3}$`);

/** Digits with an optional fraction: the plain form Number() reads. */
function plain(body: string, marks: Marks): string | null {
  const dots = body.split(".").length - 1;
  const commas = body.split(",").length - 1;
  if (dots === 0 && commas === 0) return body;
  if (dots > 0 && commas > 0) {
    const decimal = body.lastIndexOf(".") > body.lastIndexOf(",") ? "." : ",";
    const group = decimal === "." ? "," : ".";
    const at = body.lastIndexOf(decimal);
    const whole = body.slice(0, at);
    const fraction = body.slice(at + 1);
    if (!grouped(group).test(whole) || !/^\d*$/.test(fraction)) return null;
    return `${whole.split(group).join("")}.${fraction}`;
  }
  const mark = dots > 0 ? "." : ",";
  const count = dots + commas;
  if (count > 1) return grouped(mark).test(body) ? body.split(mark).join("") : null;
  if (mark === marks.group && oneGroup(mark).test(body)) return body.replace(mark, "");
  return body.replace(mark, ".");
}

/** What a typed text holds in the given interface language. */
export function readNumber(text: string | null | undefined, language: AppLanguage): NumberReading {
  const compact = (text ?? "").replace(SPACES, "");
  if (compact === "") return { kind: "empty" };
  const shape = SHAPE.exec(compact);
  if (!shape || !/\d/.test(shape[2])) return { kind: "unreadable" };
  const body = plain(shape[2], marksOf(language));
  if (body === null) return { kind: "unreadable" };
  const value = Number(`${shape[1] === "" || shape[1] === "+" ? "" : "-"}${body}`);
  return Number.isFinite(value) ? { kind: "number", value: value === 0 ? 0 : value } : { kind: "unreadable" };
}

/** The typed number, or null when the text is empty or unreadable. */
export function typedNumber(text: string | null | undefined, language: AppLanguage): number | null {
  const reading = readNumber(text, language);
  return reading.kind === "number" ? reading.value : null;
}

/** True when the text holds something that is not a number (an empty text is not). */
export function isUnreadableNumber(text: string | null | undefined, language: AppLanguage): boolean {
  return readNumber(text, language).kind === "unreadable";
}

/** The message for a field whose text cannot be read, naming the field; null when it can. */
export function unreadableNumberMessage(t: Translate, language: AppLanguage, field: string, text: string | null | undefined): string | null {
  if (!isUnreadableNumber(text, language)) return null;
  return t("common.number.unreadable", { field, text: (text ?? "").trim() });
}

/** A stored number as a field's text, with the language's decimal mark and no grouping. */
export function numberText(value: number | null | undefined, language: AppLanguage): string {
  if (value === null || value === undefined || !Number.isFinite(value)) return "";
  const digits = String(value);
  if (/e/i.test(digits)) return new Intl.NumberFormat(language === "en" ? "en-US" : "it-IT", { useGrouping: false, maximumFractionDigits: 20 }).format(value);
  return digits.replace(".", marksOf(language).decimal);
}

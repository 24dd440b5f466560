// Text forms of the exercise catalogue for the assistant: names compared without accents,
// case or punctuation, and the tokens and escaped fields of the catalogue's lines.

const COMBINING_MARKS = /[\u0300-\u036f]/g;

const withoutAccents = (text: string): string => text.normalize("NFD").replace(COMBINING_MARKS, "");

/** Accents removed, lower case, every run of other than a-z and 0-9 one space, trimmed. */
export function normalizeCatalogName(text: string): string {
  return withoutAccents(text).toLowerCase().replace(/[^a-z0-9]+/g, " ").trim();
}

/** A field of a catalogue line, with "%", "|", CR and LF escaped. */
export function escapeCatalogField(text: string): string {
  return text.replace(/%/g, "%25").replace(/\|/g, "%7C").replace(/\r/g, "%0D").replace(/\n/g, "%0A");
}

/** Trimmed, without accents, lower case, other characters as "_", at most 80 characters. */
export function catalogToken(text: string): string {
  return withoutAccents(text.trim())
    .toLowerCase()
    .replace(/[^a-z0-9_:-]+/g, "_")
    .replace(/^[_:-]+|[_:-]+$/g, "")
    .slice(0, 80);
}

/** The distinct non-empty tokens of a list, at most 12. */
export function catalogTokenList(values: readonly string[]): string[] {
  const tokens: string[] = [];
  for (const value of values) {
    const token = catalogToken(value);
    if (token !== "" && !tokens.includes(token)) tokens.push(token);
    if (tokens.length === 12) break;
  }
  return tokens;
}

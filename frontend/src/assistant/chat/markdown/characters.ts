// Character classes of inline Markdown, looked up by character code for ASCII (the common
// case) and by Unicode property otherwise, and the entities an answer may write.

export const ESCAPABLE_TEXT = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
export const ESCAPABLE = new Set(ESCAPABLE_TEXT);

/** Characters that may start an inline construct; h and w start bare web addresses. */
export const SPECIAL = new Uint8Array(128);
const SPACE = new Uint8Array(128);
const PUNCTUATION = new Uint8Array(128);
for (const c of "\\`*_~[]!<&\nhHwW") SPECIAL[c.charCodeAt(0)] = 1;
for (const c of " \t\n\v\f\r") SPACE[c.charCodeAt(0)] = 1;
for (const c of ESCAPABLE_TEXT) PUNCTUATION[c.charCodeAt(0)] = 1;

/** Whether the character at `at` is white space; outside the text counts as white space. */
export function isSpaceAt(text: string, at: number): boolean {
  if (at < 0 || at >= text.length) return true;
  const code = text.charCodeAt(at);
  return code < 128 ? SPACE[code] === 1 : /\s/u.test(text[at]);
}

/** Whether the character at `at` is punctuation or a symbol. */
export function isPunctuationAt(text: string, at: number): boolean {
  if (at < 0 || at >= text.length) return false;
  const code = text.charCodeAt(at);
  return code < 128 ? PUNCTUATION[code] === 1 : /[\p{P}\p{S}]/u.test(text[at]);
}

const ENTITIES: Readonly<Record<string, string>> = {
  amp: "&", lt: "<", gt: ">", quot: '"', apos: "'", nbsp: "\u00a0", copy: "©", reg: "®", trade: "™", hellip: "…",
  mdash: "—", ndash: "–", laquo: "«", raquo: "»", euro: "€", deg: "°", middot: "·", times: "×", divide: "÷",
  plusmn: "±", rarr: "→", larr: "←", bull: "•", lsquo: "‘", rsquo: "’", ldquo: "“", rdquo: "”",
};
const ENTITY = /&(?:#(\d{1,7})|#[xX]([0-9a-fA-F]{1,6})|([a-zA-Z][a-zA-Z0-9]{1,31}));/y;

/** The entity at `at` ("&amp;", "&#65;", "&#x42;") as its text and where it ends, or null. */
export function entityAt(text: string, at: number): { text: string; end: number } | null {
  ENTITY.lastIndex = at;
  const match = ENTITY.exec(text);
  if (!match) return null;
  const end = at + match[0].length;
  if (match[3] !== undefined) {
    const named = ENTITIES[match[3]];
    return named === undefined ? null : { text: named, end };
  }
  const code = match[1] !== undefined ? Number(match[1]) : Number.parseInt(match[2], 16);
  return { text: code === 0 || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff) ? "\ufffd" : String.fromCodePoint(code), end };
}

export function unescape(text: string): string {
  return text.replace(/\\([!-/:-@[-`{-~])/g, "$1");
}

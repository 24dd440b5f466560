// The scans that find where a link's target, an autolink or a bare web address ends. Each
// stops where a later scan of the same kind would start (or within a fixed bound), so the
// scans of one text together stay linear in its length.
import { ESCAPABLE, isSpaceAt, unescape } from "./characters";
import { normalizeLabel, type References } from "./nodes";

/** How deep link targets may nest parentheses, as CommonMark allows. */
const MAX_PAREN_DEPTH = 32;
const MAX_LABEL = 999;

/** A link's address and title, and the index after what was read of them. */
export interface Target {
  url: string;
  title: string;
  end: number;
}

function skipSpace(text: string, from: number): number {
  let i = from;
  while (text[i] === " " || text[i] === "\t" || text[i] === "\n") i += 1;
  return i;
}

/** "(target)" or "(target "title")" at `from`, right after a closing bracket. */
export function inlineTarget(text: string, from: number): Target | null {
  if (text[from] !== "(") return null;
  let i = skipSpace(text, from + 1);
  let url: string;
  if (text[i] === "<") {
    const start = i + 1;
    i = start;
    while (i < text.length && text[i] !== ">" && text[i] !== "<" && text[i] !== "\n") i += text[i] === "\\" ? 2 : 1;
    if (text[i] !== ">") return null;
    url = text.slice(start, i);
    i += 1;
  } else {
    const start = i;
    let depth = 0;
    for (; i < text.length; i += 1) {
      const c = text[i];
      if (c === "\\" && ESCAPABLE.has(text[i + 1] ?? "")) i += 1;
      else if (c === "(") {
        depth += 1;
        if (depth > MAX_PAREN_DEPTH) return null;
      } else if (c === ")") {
        if (depth === 0) break;
        depth -= 1;
      } else if (c <= " " || c === "\u007f") break;
    }
    if (depth !== 0) return null;
    url = text.slice(start, i);
  }
  const afterUrl = i;
  i = skipSpace(text, i);
  let title = "";
  const quote = text[i];
  if (i > afterUrl && (quote === '"' || quote === "'" || quote === "(")) {
    const closing = quote === "(" ? ")" : quote;
    const start = i + 1;
    i = start;
    // A title ends at its closing mark; an opening one of the same kind ends the search.
    while (i < text.length && text[i] !== closing && !(quote === "(" && text[i] === "(")) i += text[i] === "\\" ? 2 : 1;
    if (text[i] !== closing) return null;
    title = unescape(text.slice(start, i));
    i = skipSpace(text, i + 1);
  }
  if (text[i] !== ")") return null;
  return { url: unescape(url), title, end: i + 1 };
}

/**
 * "[label]" after the closing bracket at `at`, "[]", or the link text itself (from
 * `textStart`) as a label, when the answer defines it.
 */
export function referenceTarget(text: string, at: number, textStart: number, containsBracket: boolean, references: References): Target | null {
  if (references.size === 0) return null;
  let label: string | null = null;
  let end = at + 1;
  if (text[at + 1] === "[") {
    let i = at + 2;
    while (i < text.length && text[i] !== "]" && text[i] !== "[" && i - at <= MAX_LABEL + 2) i += text[i] === "\\" ? 2 : 1;
    if (text[i] === "]") {
      label = i === at + 2 ? null : text.slice(at + 2, i);
      end = i + 1;
    }
  }
  if (label === null) {
    if (containsBracket || at - textStart > MAX_LABEL) return null;
    label = text.slice(textStart, at);
  }
  const found = references.get(normalizeLabel(label));
  return found ? { url: found.url, title: found.title, end } : null;
}

/** What "<…>" at `at` is: an address or mail link, an HTML tag to drop, or plain text. */
export function angle(text: string, at: number): { kind: "link"; url: string; text: string; end: number } | { kind: "tag"; end: number } | null {
  let i = at + 1;
  while (i < text.length && text[i] !== ">" && text[i] !== "<") i += 1;
  if (text[i] !== ">") return null;
  const inside = text.slice(at + 1, i);
  if (/^[a-z][a-z0-9+.-]{1,31}:[^\s<>]*$/i.test(inside)) return { kind: "link", url: inside, text: inside, end: i + 1 };
  if (/^[\w.!#$%&'*+/=?^`{|}~-]+@[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?(?:\.[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?)*$/i.test(inside))
    return { kind: "link", url: `mailto:${inside}`, text: inside, end: i + 1 };
  if (/^(?:\/?[a-z][a-z0-9-]*(?:[\s/][^]*)?|!--[^]*--|\?[^]*\?|![a-z][^]*)$/i.test(inside)) return { kind: "tag", end: i + 1 };
  return null;
}

const ADDRESS_START = /https?:\/\/|www\./iy;
const TRAILING = "?!.,:*_~'\";";

/** Whether a bare address may start at `at`: at the start, after white space or an opening mark. */
export function addressBoundary(text: string, at: number): boolean {
  if (at === 0) return true;
  const before = text[at - 1];
  return before === "(" || before === "*" || before === "_" || before === "~" || isSpaceAt(text, at - 1);
}

const isHostCode = (code: number): boolean =>
  (code >= 97 && code <= 122) || (code >= 65 && code <= 90) || (code >= 48 && code <= 57) || code === 46 || code === 95 || code === 45;

function count(text: string, char: string, from: number, to: number): number {
  let n = 0;
  for (let i = from; i < to; i += 1) if (text[i] === char) n += 1;
  return n;
}

/**
 * "https://…", "http://…" or "www.…" at `at` (after white space or the start) as a link's
 * address; otherwise how far the text read stays plain.
 */
export function bareAddress(text: string, at: number): { url: string; href: string; end: number } | { plainUntil: number } {
  ADDRESS_START.lastIndex = at;
  const scheme = addressBoundary(text, at) ? ADDRESS_START.exec(text) : null;
  if (!scheme) return { plainUntil: at + 1 };
  let end = at + scheme[0].length;
  const hostStart = end;
  while (end < text.length && isHostCode(text.charCodeAt(end))) end += 1;
  const host = text.slice(hostStart, end);
  if (!/[a-z0-9-]\.[a-z0-9-]/i.test(host) && !/^www\./i.test(scheme[0])) return { plainUntil: end };
  while (end < text.length && !isSpaceAt(text, end) && text[end] !== "<") end += 1;
  const scanned = end;
  // Trailing punctuation and an unbalanced closing parenthesis are the sentence's.
  const open = count(text, "(", at, end);
  let close = count(text, ")", at, end);
  while (end > at) {
    const last = text[end - 1];
    if (TRAILING.includes(last)) end -= 1;
    else if (last === ")" && open < close) {
      end -= 1;
      close -= 1;
    } else break;
  }
  if (end <= hostStart) return { plainUntil: scanned };
  const url = text.slice(at, end);
  return { url, href: /^www\./i.test(url) ? `http://${url}` : url, end };
}

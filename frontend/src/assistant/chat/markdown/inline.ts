// The text inside a paragraph, heading or table cell read into inline nodes: code spans,
// emphasis, strike-through, links and pictures (inline, by reference, <autolinks> and bare
// web addresses), entities and line breaks. Raw HTML tags are dropped.
//
// Every step is linear in the text: emphasis is matched on a delimiter stack that never
// searches the same openers twice (the lowest opener worth trying is remembered per kind of
// closer), a code span finds its closing run through a list of runs by length, and every
// forward scan (link targets, titles, tags, labels) stops where a later scan would start.
import { normalizeLabel, type Inline, type References } from "./nodes";

/** How deep link targets may nest parentheses, as CommonMark allows. */
const MAX_PAREN_DEPTH = 32;
/** How deep emphasis and links may nest; what lies deeper is kept as its plain text. */
export const MAX_INLINE_DEPTH = 16;
const MAX_LABEL = 999;

const ENTITIES: Readonly<Record<string, string>> = {
  amp: "&", lt: "<", gt: ">", quot: '"', apos: "'", nbsp: "\u00a0", copy: "©", reg: "®", trade: "™", hellip: "…",
  mdash: "—", ndash: "–", laquo: "«", raquo: "»", euro: "€", deg: "°", middot: "·", times: "×", divide: "÷",
  plusmn: "±", rarr: "→", larr: "←", bull: "•", lsquo: "‘", rsquo: "’", ldquo: "“", rdquo: "”",
};

const ESCAPABLE = new Set("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~");
const SPECIAL = /[\\`*_~[\]!<&\nhHwW]/g;
const isSpace = (c: string | undefined): boolean => c === undefined || /\s/u.test(c);
const isPunctuation = (c: string | undefined): boolean => c !== undefined && /[\p{P}\p{S}]/u.test(c);

type Node = Inline & { prev: Node | null; next: Node | null };

interface Delimiter {
  char: "*" | "_" | "~";
  node: Node & { kind: "text" };
  count: number;
  original: number;
  canOpen: boolean;
  canClose: boolean;
  prev: Delimiter | null;
  next: Delimiter | null;
  /** Position in the text, to compare with the remembered lowest openers. */
  at: number;
}

interface Bracket {
  node: Node & { kind: "text" };
  image: boolean;
  active: boolean;
  at: number;
  /** The text position just after the opening bracket. */
  start: number;
  delimiter: Delimiter | null;
  prev: Bracket | null;
}

/** Where a link target and its title end: the index after ")", or -1. */
interface Target {
  url: string;
  title: string;
  end: number;
}

class InlineReader {
  private head: Node = { kind: "text", text: "", prev: null, next: null };
  private tail: Node = this.head;
  private delimiters: Delimiter | null = null;
  private brackets: Bracket | null = null;
  private pending = "";
  private lastBracketAt = -1;
  /** Start positions of backtick runs by length, and how far each list has been passed. */
  private runs = new Map<number, { starts: number[]; next: number }>();

  constructor(
    private readonly text: string,
    private readonly references: References,
  ) {
    for (const match of text.matchAll(/`+/g)) {
      const entry = this.runs.get(match[0].length) ?? { starts: [], next: 0 };
      entry.starts.push(match.index);
      this.runs.set(match[0].length, entry);
    }
  }

  read(): Inline[] {
    const { text } = this;
    let i = 0;
    while (i < text.length) {
      SPECIAL.lastIndex = i;
      const found = SPECIAL.exec(text);
      const at = found ? found.index : text.length;
      if (at > i) this.pending += text.slice(i, at);
      if (!found) break;
      i = this.special(at);
    }
    this.flush();
    this.processEmphasis(null);
    return limitDepth(collect(this.head.next));
  }

  /** Handles the special character at `at`; answers where reading goes on. */
  private special(at: number): number {
    const { text } = this;
    const c = text[at];
    switch (c) {
      case "\\": {
        const next = text[at + 1];
        if (next === "\n") {
          this.trimPendingEnd();
          this.append({ kind: "break" });
          return at + 2;
        }
        if (next !== undefined && ESCAPABLE.has(next)) {
          this.pending += next;
          return at + 2;
        }
        this.pending += "\\";
        return at + 1;
      }
      case "`":
        return this.codeSpan(at);
      case "*":
      case "_":
      case "~":
        return this.delimiterRun(at, c);
      case "[":
        this.openBracket(at, false);
        return at + 1;
      case "!":
        if (text[at + 1] === "[") {
          this.openBracket(at, true);
          return at + 2;
        }
        this.pending += "!";
        return at + 1;
      case "]":
        return this.closeBracket(at);
      case "<":
        return this.angle(at);
      case "&":
        return this.entity(at);
      case "\n": {
        const hard = /[ ]{2,}$/.test(this.pending.slice(-2));
        this.trimPendingEnd();
        if (hard) this.append({ kind: "break" });
        else this.pending += "\n";
        let next = at + 1;
        while (text[next] === " " || text[next] === "\t") next += 1;
        return next;
      }
      default:
        return this.bareAddress(at);
    }
  }

  private trimPendingEnd(): void {
    let end = this.pending.length;
    while (end > 0 && (this.pending[end - 1] === " " || this.pending[end - 1] === "\t")) end -= 1;
    if (end < this.pending.length) this.pending = this.pending.slice(0, end);
  }

  private flush(): void {
    if (this.pending === "") return;
    this.link({ kind: "text", text: this.pending } as Node);
    this.pending = "";
  }

  private link(node: Node): Node {
    node.prev = this.tail;
    node.next = null;
    this.tail.next = node;
    this.tail = node;
    return node;
  }

  private append(inline: Inline): void {
    this.flush();
    this.link({ ...inline } as Node);
  }

  private literal(text: string): Node & { kind: "text" } {
    this.flush();
    return this.link({ kind: "text", text } as Node) as Node & { kind: "text" };
  }

  private codeSpan(at: number): number {
    const { text } = this;
    let end = at;
    while (text[end] === "`") end += 1;
    const length = end - at;
    const entry = this.runs.get(length);
    let close = -1;
    if (entry) {
      while (entry.next < entry.starts.length && entry.starts[entry.next] < end) entry.next += 1;
      if (entry.next < entry.starts.length) close = entry.starts[entry.next];
    }
    if (close < 0) {
      this.pending += text.slice(at, end);
      return end;
    }
    let content = text.slice(end, close).replace(/\n/g, " ");
    if (content.length > 2 && content.startsWith(" ") && content.endsWith(" ") && content.trim() !== "") content = content.slice(1, -1);
    this.append({ kind: "code", text: content });
    return close + length;
  }

  private delimiterRun(at: number, char: "*" | "_" | "~"): number {
    const { text } = this;
    let end = at;
    while (text[end] === char) end += 1;
    const count = end - at;
    if (char === "~" && count > 2) {
      this.pending += text.slice(at, end);
      return end;
    }
    const before = text[at - 1];
    const after = text[end];
    const leftFlanking = !isSpace(after) && (!isPunctuation(after) || isSpace(before) || isPunctuation(before));
    const rightFlanking = !isSpace(before) && (!isPunctuation(before) || isSpace(after) || isPunctuation(after));
    const canOpen = char === "_" ? leftFlanking && (!rightFlanking || isPunctuation(before)) : leftFlanking;
    const canClose = char === "_" ? rightFlanking && (!leftFlanking || isPunctuation(after)) : rightFlanking;
    const node = this.literal(text.slice(at, end));
    if (canOpen || canClose) {
      const delimiter: Delimiter = { char, node, count, original: count, canOpen, canClose, prev: this.delimiters, next: null, at };
      if (this.delimiters) this.delimiters.next = delimiter;
      this.delimiters = delimiter;
    }
    return end;
  }

  private openBracket(at: number, image: boolean): void {
    const node = this.literal(image ? "![" : "[");
    this.brackets = { node, image, active: true, at, start: at + (image ? 2 : 1), delimiter: this.delimiters, prev: this.brackets };
    this.lastBracketAt = at;
  }

  private closeBracket(at: number): number {
    const opener = this.brackets;
    const containsBracket = this.lastBracketAt > (opener?.at ?? -1) + (opener?.image ? 1 : 0);
    this.lastBracketAt = at;
    if (!opener) {
      this.pending += "]";
      return at + 1;
    }
    this.brackets = opener.prev;
    if (!opener.active) {
      this.pending += "]";
      return at + 1;
    }
    const target = this.inlineTarget(at + 1) ?? this.referenceTarget(at, opener, containsBracket);
    if (!target) {
      this.pending += "]";
      return at + 1;
    }
    this.flush();
    // The nodes after the opening bracket become the link's text.
    this.processEmphasis(opener.delimiter);
    const children = collect(opener.node.next);
    const inline: Inline = opener.image
      ? { kind: "image", url: target.url, alt: plainText(children) }
      : { kind: "link", url: target.url, title: target.title, children };
    const node = { ...inline, prev: opener.node.prev, next: null } as Node;
    if (node.prev) node.prev.next = node;
    this.tail = node;
    if (!opener.image) for (let earlier = this.brackets; earlier; earlier = earlier.prev) if (!earlier.image) earlier.active = false;
    return target.end;
  }

  /** "(target)" or "(target "title")" right after the closing bracket. */
  private inlineTarget(from: number): Target | null {
    const { text } = this;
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

  /** "[label]" after the text, "[]", or the text itself as a label, when the answer defines it. */
  private referenceTarget(at: number, opener: Bracket, containsBracket: boolean): Target | null {
    if (this.references.size === 0) return null;
    const { text } = this;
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
      if (containsBracket || at - opener.start > MAX_LABEL) return null;
      label = text.slice(opener.start, at);
    }
    const found = this.references.get(normalizeLabel(label));
    return found ? { url: found.url, title: found.title, end } : null;
  }

  /** "<https://…>" becomes a link; an HTML tag or comment is dropped; anything else stays. */
  private angle(at: number): number {
    const { text } = this;
    let i = at + 1;
    while (i < text.length && text[i] !== ">" && text[i] !== "<") i += 1;
    if (text[i] !== ">") {
      this.pending += "<";
      return at + 1;
    }
    const inside = text.slice(at + 1, i);
    if (/^[a-z][a-z0-9+.-]{1,31}:[^\s<>]*$/i.test(inside)) {
      this.append({ kind: "link", url: inside, title: "", children: [{ kind: "text", text: inside }] });
      return i + 1;
    }
    if (/^[\w.!#$%&'*+/=?^`{|}~-]+@[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?(?:\.[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?)*$/i.test(inside)) {
      this.append({ kind: "link", url: `mailto:${inside}`, title: "", children: [{ kind: "text", text: inside }] });
      return i + 1;
    }
    if (/^(?:\/?[a-z][a-z0-9-]*(?:[\s/][^]*)?|!--[^]*--|\?[^]*\?|![a-z][^]*)$/i.test(inside)) return i + 1;
    this.pending += "<";
    return at + 1;
  }

  private entity(at: number): number {
    const match = /^&(?:#(\d{1,7})|#[xX]([0-9a-fA-F]{1,6})|([a-zA-Z][a-zA-Z0-9]{1,31}));/.exec(this.text.slice(at, at + 40));
    const code = match?.[1] !== undefined ? Number(match[1]) : match?.[2] !== undefined ? Number.parseInt(match[2], 16) : null;
    if (match && code !== null) {
      this.pending += code === 0 || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff) ? "\ufffd" : String.fromCodePoint(code);
      return at + match[0].length;
    }
    const named = match?.[3] !== undefined ? ENTITIES[match[3]] : undefined;
    if (match && named !== undefined) {
      this.pending += named;
      return at + match[0].length;
    }
    this.pending += "&";
    return at + 1;
  }

  /** "https://…", "http://…" or "www.…" after a space or the start, as a link. */
  private bareAddress(at: number): number {
    const { text } = this;
    const before = text[at - 1];
    const boundary = before === undefined || isSpace(before) || before === "(" || before === "*" || before === "_" || before === "~";
    const scheme = boundary ? /^(?:https?:\/\/|www\.)/i.exec(text.slice(at, at + 8)) : null;
    if (!scheme) {
      this.pending += text[at];
      return at + 1;
    }
    let end = at + scheme[0].length;
    const hostStart = end;
    while (end < text.length && /[a-z0-9._-]/i.test(text[end])) end += 1;
    const host = text.slice(hostStart, end);
    if (!/[a-z0-9-]\.[a-z0-9-]/i.test(host) && !/^www\./i.test(scheme[0])) {
      this.pending += text.slice(at, end);
      return end;
    }
    while (end < text.length && !isSpace(text[end]) && text[end] !== "<") end += 1;
    const scanned = end;
    // Trailing punctuation and an unbalanced closing parenthesis are the sentence's.
    const open = count(text, "(", at, end);
    let close = count(text, ")", at, end);
    while (end > at) {
      const last = text[end - 1];
      if (/[?!.,:*_~'";]/.test(last)) end -= 1;
      else if (last === ")" && open < close) {
        end -= 1;
        close -= 1;
      } else break;
    }
    if (end <= hostStart) {
      this.pending += text.slice(at, scanned);
      return scanned;
    }
    const url = text.slice(at, end);
    const href = /^www\./i.test(url) ? `http://${url}` : url;
    this.append({ kind: "link", url: href, title: "", children: [{ kind: "text", text: url }] });
    return end;
  }

  /**
   * Matches emphasis delimiters above `bottom` (exclusive), innermost first. The lowest
   * opener still worth trying is remembered per kind of closer (character, whether it can
   * open, length modulo 3), so no opener is searched twice for the same kind.
   */
  private processEmphasis(bottom: Delimiter | null): void {
    const lowest = new Map<string, number>();
    let closer = bottom ? bottom.next : firstDelimiter(this.delimiters);
    while (closer) {
      if (!closer.canClose) {
        closer = closer.next;
        continue;
      }
      const key = `${closer.char}${closer.canOpen ? 1 : 0}${closer.char === "~" ? closer.original : closer.original % 3}`;
      const floor = lowest.get(key) ?? -1;
      let opener = closer.prev;
      let found = false;
      while (opener && opener !== bottom && opener.at > floor) {
        if (opener.canOpen && opener.char === closer.char && matches(opener, closer)) {
          found = true;
          break;
        }
        opener = opener.prev;
      }
      if (!found || !opener) {
        lowest.set(key, closer.prev && closer.prev !== bottom ? closer.prev.at : floor);
        const next: Delimiter | null = closer.next;
        if (!closer.canOpen) this.removeDelimiter(closer);
        closer = next;
        continue;
      }
      const used = closer.char === "~" ? closer.count : closer.count >= 2 && opener.count >= 2 ? 2 : 1;
      opener.count -= used;
      closer.count -= used;
      for (let between = opener.next; between && between !== closer; between = between.next) this.removeDelimiter(between);
      opener.node.text = opener.node.text.slice(used);
      closer.node.text = closer.node.text.slice(used);
      const kind = closer.char === "~" ? "delete" : used === 2 ? "strong" : "emphasis";
      const wrapper = { kind, children: collect(opener.node.next, closer.node), prev: opener.node, next: closer.node } as Node;
      opener.node.next = wrapper;
      closer.node.prev = wrapper;
      if (opener.count === 0) {
        unlinkNode(opener.node, this);
        this.removeDelimiter(opener);
      }
      if (closer.count === 0) {
        const next: Delimiter | null = closer.next;
        unlinkNode(closer.node, this);
        this.removeDelimiter(closer);
        closer = next;
      }
    }
    // What is left above the bottom is plain text now.
    while (this.delimiters && this.delimiters !== bottom) this.removeDelimiter(this.delimiters);
  }

  removeDelimiter(delimiter: Delimiter): void {
    if (delimiter.prev) delimiter.prev.next = delimiter.next;
    if (delimiter.next) delimiter.next.prev = delimiter.prev;
    else this.delimiters = delimiter.prev;
    delimiter.prev = null;
    delimiter.next = null;
  }

  setTail(node: Node): void {
    this.tail = node;
  }

  isTail(node: Node): boolean {
    return this.tail === node;
  }
}

function firstDelimiter(top: Delimiter | null): Delimiter | null {
  let first = top;
  while (first?.prev) first = first.prev;
  return first;
}

/** CommonMark's rule of three for runs that can both open and close; strike-through pairs equal runs. */
function matches(opener: Delimiter, closer: Delimiter): boolean {
  if (closer.char === "~") return opener.original === closer.original;
  if (!(opener.canClose || closer.canOpen)) return true;
  return closer.original % 3 === 0 ? opener.original % 3 === 0 : (opener.original + closer.original) % 3 !== 0;
}

function unlinkNode(node: Node, reader: InlineReader): void {
  if (node.prev) node.prev.next = node.next;
  if (node.next) node.next.prev = node.prev;
  else if (node.prev && reader.isTail(node)) reader.setTail(node.prev);
}

/** The nodes from `first` up to (not including) `stop`, as a tree without links between them. */
function collect(first: Node | null, stop: Node | null = null): Inline[] {
  const children: Inline[] = [];
  for (let node = first; node && node !== stop; node = node.next) {
    if (node.kind === "text") {
      if (node.text === "") continue;
      const previous = children[children.length - 1];
      if (previous?.kind === "text") {
        children[children.length - 1] = { kind: "text", text: previous.text + node.text };
        continue;
      }
      children.push({ kind: "text", text: node.text });
    } else {
      const { prev: _prev, next: _next, ...inline } = node;
      children.push(inline);
    }
  }
  return children;
}

/** The nodes with whatever nests deeper than MAX_INLINE_DEPTH turned into its plain text. */
function limitDepth(nodes: readonly Inline[], depth = 1): Inline[] {
  return nodes.map((node) => {
    if (node.kind !== "emphasis" && node.kind !== "strong" && node.kind !== "delete" && node.kind !== "link") return node;
    if (depth >= MAX_INLINE_DEPTH) return { kind: "text", text: plainText(node.children) };
    return { ...node, children: limitDepth(node.children, depth + 1) };
  });
}

/** The text of inline nodes without their markup (a picture's description), however deep they nest. */
export function plainText(nodes: readonly Inline[]): string {
  let out = "";
  const stack: Inline[] = [...nodes].reverse();
  for (let node = stack.pop(); node; node = stack.pop()) {
    if (node.kind === "text" || node.kind === "code") out += node.text;
    else if (node.kind === "break") out += "\n";
    else if (node.kind === "image") out += node.alt;
    else for (let i = node.children.length - 1; i >= 0; i -= 1) stack.push(node.children[i]);
  }
  return out;
}

function skipSpace(text: string, from: number): number {
  let i = from;
  while (text[i] === " " || text[i] === "\t" || text[i] === "\n") i += 1;
  return i;
}

function unescape(text: string): string {
  return text.replace(/\\([!-/:-@[-`{-~])/g, "$1");
}

function count(text: string, char: string, from: number, to: number): number {
  let n = 0;
  for (let i = from; i < to; i += 1) if (text[i] === char) n += 1;
  return n;
}

/** Inline nodes of a paragraph's, heading's or cell's text. */
export function readInline(text: string, references: References): Inline[] {
  return new InlineReader(text, references).read();
}

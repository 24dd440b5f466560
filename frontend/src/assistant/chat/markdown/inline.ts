// The text inside a paragraph, heading or table cell read into inline nodes: code spans,
// emphasis, strike-through, links and pictures (inline, by reference, <autolinks> and bare
// web addresses), entities and line breaks. Raw HTML tags are dropped.
//
// Every step is linear in the text: plain characters are taken a run at a time, emphasis is
// matched on a delimiter stack that never searches the same openers twice (the lowest opener
// worth trying is remembered per kind of closer), a link closes the brackets before its own
// at once, a code span finds its closing run through a list of runs by length, and every
// forward scan stops where a later scan would start (targets.ts).
import { ESCAPABLE, SPECIAL, entityAt, isPunctuationAt, isSpaceAt } from "./characters";
import { Brackets, CAN_CLOSE, CAN_OPEN, Delimiters, NONE, NodeList } from "./columns";
import type { Inline, References } from "./nodes";
import { addressBoundary, angle, bareAddress, inlineTarget, referenceTarget } from "./targets";

/** How deep emphasis and links may nest; what lies deeper is kept as its plain text. */
export const MAX_INLINE_DEPTH = 16;

const STAR = 42;
const UNDERSCORE = 95;
const TILDE = 126;

/** Where the lowest opener worth trying is remembered: by character, whether the closer can open, length modulo 3. */
function lowestSlot(delimiters: Delimiters, closer: number): number {
  const char = delimiters.char[closer];
  return (char === STAR ? 0 : char === UNDERSCORE ? 6 : 12) + (delimiters.flags[closer] & CAN_OPEN ? 3 : 0) + (delimiters.original[closer] % 3);
}

/** CommonMark's rule of three for runs that can both open and close; strike-through pairs equal runs. */
function matches(delimiters: Delimiters, opener: number, closer: number): boolean {
  const { original, flags } = delimiters;
  if (delimiters.char[closer] === TILDE) return original[opener] === original[closer];
  if (!(flags[opener] & CAN_CLOSE || flags[closer] & CAN_OPEN)) return true;
  return (original[opener] + original[closer]) % 3 !== 0 || (original[opener] % 3 === 0 && original[closer] % 3 === 0);
}

/** The reader's columns, shared by every text read (see columns.ts). */
const shared = { nodes: new NodeList(), delimiters: new Delimiters(), brackets: new Brackets() };

class InlineReader {
  private readonly nodes = shared.nodes;
  private readonly delimiters = shared.delimiters;
  private readonly brackets = shared.brackets;
  /** Text read but not yet made a node. */
  private pending = "";
  /** Where the source text not yet added to `pending` starts; plain characters are taken a run at a time. */
  private from = 0;
  private lastBracketAt = -1;
  /** Where the last link's opening bracket was; link openers before it are inactive. */
  private linkOpenedAt = -1;
  /** Start positions of backtick runs by length, and how far each list has been passed. */
  private readonly runs = new Map<number, { starts: number[]; next: number }>();

  constructor(
    private readonly text: string,
    private readonly references: References,
  ) {
    this.nodes.reset();
    this.delimiters.reset();
    this.brackets.reset();
    for (let at = text.indexOf("`"); at >= 0; ) {
      let end = at + 1;
      while (text.charCodeAt(end) === 96) end += 1;
      const entry = this.runs.get(end - at);
      if (entry) entry.starts.push(at);
      else this.runs.set(end - at, { starts: [at], next: 0 });
      at = text.indexOf("`", end);
    }
  }

  read(): Inline[] {
    const { text } = this;
    const length = text.length;
    let i = 0;
    while (i < length) {
      const code = text.charCodeAt(i);
      if (code >= 128 || SPECIAL[code] === 0) {
        i += 1;
        continue;
      }
      // h and w matter only where a bare address may start.
      const letter = code | 32;
      if ((letter === 104 || letter === 119) && !addressBoundary(text, i)) {
        i += 1;
        continue;
      }
      i = this.special(i);
    }
    this.consume(length, length);
    this.flush();
    this.processEmphasis(NONE);
    const read = limitDepth(this.nodes.collect(this.nodes.next[0]));
    this.nodes.reset();
    return read;
  }

  /** Handles the special character at `at`; answers where reading goes on. */
  private special(at: number): number {
    const { text } = this;
    switch (text[at]) {
      case "\\": {
        const next = text[at + 1];
        if (next === "\n") {
          this.consume(at, at + 2);
          this.trimPendingEnd();
          this.append({ kind: "break" });
          return at + 2;
        }
        if (next !== undefined && ESCAPABLE.has(next)) {
          this.consume(at, at + 2);
          this.pending += next;
          return at + 2;
        }
        return at + 1;
      }
      case "`":
        return this.codeSpan(at);
      case "*":
      case "_":
      case "~":
        return this.delimiterRun(at);
      case "[":
        this.openBracket(at, false);
        return at + 1;
      case "!":
        if (text[at + 1] !== "[") return at + 1;
        this.openBracket(at, true);
        return at + 2;
      case "]":
        return this.closeBracket(at);
      case "<": {
        const found = angle(text, at);
        if (!found) return at + 1;
        this.consume(at, found.end);
        if (found.kind === "link") this.append({ kind: "link", url: found.url, title: "", children: [{ kind: "text", text: found.text }] });
        return found.end;
      }
      case "&": {
        const entity = entityAt(text, at);
        if (!entity) return at + 1;
        this.consume(at, entity.end);
        this.pending += entity.text;
        return entity.end;
      }
      case "\n": {
        let next = at + 1;
        while (text[next] === " " || text[next] === "\t") next += 1;
        this.consume(at, next);
        const hard = this.pending.endsWith("  ");
        this.trimPendingEnd();
        if (hard) this.append({ kind: "break" });
        else this.pending += "\n";
        return next;
      }
      default: {
        const address = bareAddress(text, at);
        if ("plainUntil" in address) return address.plainUntil;
        this.consume(at, address.end);
        this.append({ kind: "link", url: address.href, title: "", children: [{ kind: "text", text: address.url }] });
        return address.end;
      }
    }
  }

  /** Adds the source text not yet taken, up to `at`, to the pending text; reading goes on at `next`. */
  private consume(at: number, next: number): void {
    if (at > this.from) this.pending += this.text.slice(this.from, at);
    this.from = next;
  }

  private trimPendingEnd(): void {
    let end = this.pending.length;
    while (end > 0 && (this.pending[end - 1] === " " || this.pending[end - 1] === "\t")) end -= 1;
    if (end < this.pending.length) this.pending = this.pending.slice(0, end);
  }

  private flush(): void {
    if (this.pending === "") return;
    this.nodes.append(this.pending, null);
    this.pending = "";
  }

  private append(inline: Inline): void {
    this.flush();
    this.nodes.append("", inline);
  }

  private literal(text: string): number {
    this.flush();
    return this.nodes.append(text, null);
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
    if (close < 0) return end;
    let content = text.slice(end, close).replace(/\n/g, " ");
    if (content.length > 2 && content.startsWith(" ") && content.endsWith(" ") && content.trim() !== "") content = content.slice(1, -1);
    this.consume(at, close + length);
    this.append({ kind: "code", text: content });
    return close + length;
  }

  private delimiterRun(at: number): number {
    const { text } = this;
    const code = text.charCodeAt(at);
    let end = at + 1;
    while (text.charCodeAt(end) === code) end += 1;
    const count = end - at;
    if (code === TILDE && count > 2) return end;
    const spaceBefore = isSpaceAt(text, at - 1);
    const spaceAfter = isSpaceAt(text, end);
    const punctuationBefore = isPunctuationAt(text, at - 1);
    const punctuationAfter = isPunctuationAt(text, end);
    const leftFlanking = !spaceAfter && (!punctuationAfter || spaceBefore || punctuationBefore);
    const rightFlanking = !spaceBefore && (!punctuationBefore || spaceAfter || punctuationAfter);
    const canOpen = code === UNDERSCORE ? leftFlanking && (!rightFlanking || punctuationBefore) : leftFlanking;
    const canClose = code === UNDERSCORE ? rightFlanking && (!leftFlanking || punctuationAfter) : rightFlanking;
    // A run that can neither open nor close stays in the plain text.
    if (!canOpen && !canClose) return end;
    this.consume(at, end);
    const node = this.literal(count === 1 ? text[at] : text.slice(at, end));
    this.delimiters.push(code, node, count, (canOpen ? CAN_OPEN : 0) | (canClose ? CAN_CLOSE : 0), at);
    return end;
  }

  private openBracket(at: number, image: boolean): void {
    this.consume(at, at + (image ? 2 : 1));
    const node = this.literal(image ? "![" : "[");
    this.brackets.push(node, image, at, this.delimiters.top);
    this.lastBracketAt = at;
  }

  private closeBracket(at: number): number {
    const { brackets } = this;
    const opener = brackets.size - 1;
    const openerAt = opener >= 0 ? brackets.at[opener] : -1;
    const image = opener >= 0 && brackets.image[opener] === 1;
    const containsBracket = this.lastBracketAt > openerAt + (image ? 1 : 0);
    this.lastBracketAt = at;
    if (opener < 0) return at + 1;
    brackets.size -= 1;
    // A link inside a link's text is not allowed: the link openers before a link's are inactive.
    if (!image && openerAt < this.linkOpenedAt) return at + 1;
    const textStart = openerAt + (image ? 2 : 1);
    const target = inlineTarget(this.text, at + 1) ?? referenceTarget(this.text, at, textStart, containsBracket, this.references);
    if (!target) return at + 1;
    this.consume(at, target.end);
    this.flush();
    // The nodes after the opening bracket become the link's text.
    const { nodes } = this;
    const bracketNode = brackets.node[opener];
    this.processEmphasis(brackets.delimiter[opener]);
    const children = nodes.collect(nodes.next[bracketNode]);
    const inline: Inline = image
      ? { kind: "image", url: target.url, alt: plainText(children) }
      : { kind: "link", url: target.url, title: target.title, children };
    const node = nodes.make("", inline);
    const before = nodes.prev[bracketNode];
    nodes.prev[node] = before;
    nodes.next[node] = NONE;
    nodes.next[before] = node;
    nodes.tail = node;
    if (!image) this.linkOpenedAt = Math.max(this.linkOpenedAt, openerAt);
    return target.end;
  }

  /**
   * Matches emphasis delimiters above `bottom` (exclusive), innermost first. The lowest
   * opener still worth trying is remembered per kind of closer (character, whether it can
   * open, length modulo 3), so no opener is searched twice for the same kind.
   */
  private processEmphasis(bottom: number): void {
    const { delimiters, nodes } = this;
    const lowest: number[] = new Array<number>(18).fill(-1);
    let closer = delimiters.above(bottom);
    while (closer !== NONE) {
      if (!(delimiters.flags[closer] & CAN_CLOSE)) {
        closer = delimiters.next[closer];
        continue;
      }
      const slot = lowestSlot(delimiters, closer);
      const floor = lowest[slot];
      const char = delimiters.char[closer];
      let opener = delimiters.prev[closer];
      while (opener !== NONE && opener !== bottom && delimiters.at[opener] > floor) {
        if (delimiters.flags[opener] & CAN_OPEN && delimiters.char[opener] === char && matches(delimiters, opener, closer)) break;
        opener = delimiters.prev[opener];
      }
      if (opener === NONE || opener === bottom || delimiters.at[opener] <= floor) {
        const below = delimiters.prev[closer];
        lowest[slot] = below !== NONE && below !== bottom ? delimiters.at[below] : floor;
        const next = delimiters.next[closer];
        if (!(delimiters.flags[closer] & CAN_OPEN)) delimiters.remove(closer);
        closer = next;
        continue;
      }
      const { count } = delimiters;
      const used = char === TILDE ? count[closer] : count[closer] >= 2 && count[opener] >= 2 ? 2 : 1;
      count[opener] -= used;
      count[closer] -= used;
      for (let between = delimiters.next[opener]; between !== NONE && between !== closer; ) {
        const next = delimiters.next[between];
        delimiters.remove(between);
        between = next;
      }
      const openerNode = delimiters.node[opener];
      const closerNode = delimiters.node[closer];
      nodes.text[openerNode] = nodes.text[openerNode].slice(used);
      nodes.text[closerNode] = nodes.text[closerNode].slice(used);
      const kind = char === TILDE ? "delete" : used === 2 ? "strong" : "emphasis";
      const wrapper = nodes.make("", { kind, children: nodes.collect(nodes.next[openerNode], closerNode) });
      nodes.prev[wrapper] = openerNode;
      nodes.next[wrapper] = closerNode;
      nodes.next[openerNode] = wrapper;
      nodes.prev[closerNode] = wrapper;
      if (count[opener] === 0) {
        nodes.unlink(openerNode);
        delimiters.remove(opener);
      }
      if (count[closer] === 0) {
        const next = delimiters.next[closer];
        nodes.unlink(closerNode);
        delimiters.remove(closer);
        closer = next;
      }
    }
    // What is left above the bottom is plain text now.
    while (delimiters.top !== NONE && delimiters.top !== bottom) delimiters.remove(delimiters.top);
  }
}

/** The nodes with whatever nests deeper than MAX_INLINE_DEPTH turned into its plain text, in place. */
function limitDepth(nodes: Inline[], depth = 1): Inline[] {
  for (let i = 0; i < nodes.length; i += 1) {
    const node = nodes[i];
    if (node.kind !== "emphasis" && node.kind !== "strong" && node.kind !== "delete" && node.kind !== "link") continue;
    if (depth >= MAX_INLINE_DEPTH) nodes[i] = { kind: "text", text: plainText(node.children) };
    else limitDepth(node.children, depth + 1);
  }
  return nodes;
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

/** Inline nodes of a paragraph's, heading's or cell's text. */
export function readInline(text: string, references: References): Inline[] {
  return new InlineReader(text, references).read();
}

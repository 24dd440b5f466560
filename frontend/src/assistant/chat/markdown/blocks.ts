// The lines of an answer read into blocks: paragraphs, ATX and setext headings, rules,
// fenced code, quotes, bullet, numbered and task lists, and pipe tables. HTML blocks are
// dropped. Each line is looked at once per open container, and containers nest at most
// MAX_DEPTH deep (deeper markers read as text), so reading is linear in the text.
import { readInline } from "./inline";
import type { Align, Block, ListItem, References } from "./nodes";

export const MAX_DEPTH = 12;

interface Line {
  text: string;
  /** Where the unread rest of the line starts. */
  at: number;
}

type Leaf =
  | { kind: "paragraph"; lines: string[] }
  | { kind: "fence"; marker: string; indent: number; language: string; lines: string[] }
  | { kind: "html"; end: RegExp | null }
  | { kind: "table"; align: Align[]; head: string[]; rows: string[][] };

interface Container {
  kind: "root" | "quote" | "item";
  blocks: Block[];
  /** The item's content column. */
  indent: number;
  /** The item's marker, to tell whether the next item belongs to the same list. */
  marker: string;
  ordered: boolean;
  start: number;
  checked: boolean | null;
  blankSeen: boolean;
  leaf: Leaf | null;
}

const container = (kind: Container["kind"], indent = 0, marker = "", ordered = false, start = 1): Container => ({
  kind,
  blocks: [],
  indent,
  marker,
  ordered,
  start,
  checked: null,
  blankSeen: false,
  leaf: null,
});

const HTML_BLOCK_TAGS = new Set(
  ("address article aside base basefont blockquote body caption center col colgroup dd details dialog dir div dl dt " +
    "fieldset figcaption figure footer form frame frameset h1 h2 h3 h4 h5 h6 head header hr html iframe legend li link " +
    "main menu menuitem nav noframes ol optgroup option p param search section summary table tbody td tfoot th thead " +
    "title tr track ul").split(" "),
);

/** Spaces before the first other character from `at`, a tab counting to the next multiple of four. */
function indentAt(line: Line): { width: number; end: number } {
  let width = 0;
  let i = line.at;
  for (; i < line.text.length; i += 1) {
    if (line.text[i] === " ") width += 1;
    else if (line.text[i] === "\t") width += 4 - (width % 4);
    else break;
  }
  return { width, end: i };
}

/** Skips `count` columns of indentation (fewer when the line has fewer). */
function skipIndent(line: Line, count: number): void {
  let width = 0;
  while (width < count && line.at < line.text.length && (line.text[line.at] === " " || line.text[line.at] === "\t")) {
    width += line.text[line.at] === "\t" ? 4 - (width % 4) : 1;
    line.at += 1;
  }
}

const isBlank = (line: Line): boolean => indentAt(line).end === line.text.length;

function thematicBreak(rest: string): boolean {
  const char = rest[0];
  if (char !== "-" && char !== "*" && char !== "_") return false;
  let n = 0;
  for (const c of rest) {
    if (c === char) n += 1;
    else if (c !== " " && c !== "\t") return false;
  }
  return n >= 3;
}

interface ItemStart {
  marker: string;
  ordered: boolean;
  start: number;
  /** Columns from the marker's start to the item's content. */
  width: number;
  /** Characters from the marker's start to the item's content. */
  contentAt: number;
  empty: boolean;
}

function itemStart(rest: string): ItemStart | null {
  const match = /^(?:([-+*])|(\d{1,9})([.)]))(?=[ \t]|$)/.exec(rest);
  if (!match) return null;
  const markerWidth = match[0].length;
  let spaces = 0;
  let i = markerWidth;
  while (i < rest.length && (rest[i] === " " || rest[i] === "\t") && spaces < 5) {
    spaces += rest[i] === "\t" ? 4 : 1;
    i += 1;
  }
  const empty = i >= rest.length || rest.slice(i).trim() === "";
  if (spaces === 0 || spaces > 4 || empty) {
    spaces = 1;
    i = Math.min(markerWidth + 1, rest.length);
  }
  return {
    marker: match[1] ?? match[3],
    ordered: match[2] !== undefined,
    start: match[2] !== undefined ? Number(match[2]) : 1,
    width: markerWidth + spaces,
    contentAt: i,
    empty,
  };
}

function htmlBlockEnd(rest: string, paragraphOpen: boolean): RegExp | null | undefined {
  if (rest[0] !== "<") return undefined;
  if (/^<(?:script|pre|style|textarea)(?:\s|>|$)/i.test(rest)) return /<\/(?:script|pre|style|textarea)>/i;
  if (rest.startsWith("<!--")) return /-->/;
  if (rest.startsWith("<?")) return /\?>/;
  if (/^<![a-z]/i.test(rest)) return />/;
  if (rest.startsWith("<![CDATA[")) return /\]\]>/;
  const tag = /^<\/?([a-z][a-z0-9-]*)(?:\s|\/?>|$)/i.exec(rest);
  if (tag && HTML_BLOCK_TAGS.has(tag[1].toLowerCase())) return null;
  if (!paragraphOpen && /^(?:<[a-z][a-z0-9-]*(?:\s[^<>]*)?\/?>|<\/[a-z][a-z0-9-]*\s*>)\s*$/i.test(rest)) return null;
  return undefined;
}

/** The cells of a table row, split at pipes that are not escaped. */
function splitRow(row: string): string[] {
  let text = row.trim();
  if (text.startsWith("|")) text = text.slice(1);
  if (text.endsWith("|") && !text.endsWith("\\|")) text = text.slice(0, -1);
  const cells: string[] = [];
  let cell = "";
  for (let i = 0; i < text.length; i += 1) {
    if (text[i] === "\\" && text[i + 1] === "|") {
      cell += "|";
      i += 1;
    } else if (text[i] === "|") {
      cells.push(cell.trim());
      cell = "";
    } else cell += text[i];
  }
  cells.push(cell.trim());
  return cells;
}

function delimiterRow(rest: string): Align[] | null {
  if (!rest.includes("-") || !/^\|?[ \t]*:?-+:?[ \t]*(?:\|[ \t]*:?-+:?[ \t]*)*\|?[ \t]*$/.test(rest)) return null;
  return splitRow(rest).map((cell) => {
    const left = cell.startsWith(":");
    const right = cell.endsWith(":");
    return left && right ? "center" : right ? "right" : left ? "left" : null;
  });
}

class BlockReader {
  private readonly root = container("root");
  private open: Container[] = [this.root];

  constructor(private readonly references: References) {}

  read(text: string): Block[] {
    for (const raw of text.split("\n")) this.line({ text: raw.endsWith("\r") ? raw.slice(0, -1) : raw, at: 0 });
    this.closeFrom(0);
    return this.root.blocks;
  }

  private line(line: Line): void {
    // Which open containers this line continues.
    let matched = 1;
    for (; matched < this.open.length; matched += 1) {
      const current = this.open[matched];
      const { width, end } = indentAt(line);
      if (current.kind === "quote") {
        if (width > 3 || line.text[end] !== ">") break;
        line.at = end + 1;
        if (line.text[line.at] === " " || line.text[line.at] === "\t") line.at += 1;
      } else if (end === line.text.length) {
        // A blank line keeps an item open unless the item is still empty.
        if (current.blocks.length === 0 && current.leaf === null) break;
        current.blankSeen = true;
      } else if (width >= current.indent) {
        skipIndent(line, current.indent);
      } else break;
    }
    const deepest = this.open[this.open.length - 1];
    const leaf = deepest.leaf;

    if (leaf?.kind === "fence" && matched === this.open.length) {
      const { width, end } = indentAt(line);
      const rest = line.text.slice(end);
      if (width <= 3 && closesFence(rest, leaf.marker)) {
        this.closeLeaf(deepest);
      } else {
        skipIndent(line, leaf.indent);
        leaf.lines.push(line.text.slice(line.at));
      }
      return;
    }
    if (leaf?.kind === "html" && matched === this.open.length) {
      const rest = line.text.slice(line.at);
      if (leaf.end === null ? isBlank(line) : leaf.end.test(rest)) this.closeLeaf(deepest);
      return;
    }

    const paragraph = leaf?.kind === "paragraph" && matched === this.open.length ? leaf : null;
    const lazyParagraph = leaf?.kind === "paragraph" ? leaf : null;
    let opened = false;

    // New containers at the start of what is left.
    for (;;) {
      const { width, end } = indentAt(line);
      if (width > 3 || matched >= MAX_DEPTH) break;
      const rest = line.text.slice(end);
      if (rest[0] === ">") {
        this.closeFrom(matched);
        line.at = end + 1;
        if (line.text[line.at] === " " || line.text[line.at] === "\t") line.at += 1;
        this.push(container("quote"));
        matched = this.open.length;
        opened = true;
        continue;
      }
      if (thematicBreak(rest)) break;
      const item = itemStart(rest);
      if (!item || (paragraph && !opened && (item.empty || (item.ordered && item.start !== 1)))) break;
      this.closeFrom(matched);
      const parent = this.open[this.open.length - 1];
      const siblings = this.lists.get(parent);
      const previous = siblings?.[siblings.length - 1];
      if (!previous || previous.marker !== item.marker || previous.ordered !== item.ordered) this.flushList(parent);
      line.at = end + item.contentAt;
      const created = this.push(container("item", width + item.width, item.marker, item.ordered, item.start));
      this.pendingItems(parent).push(created);
      matched = this.open.length;
      opened = true;
      if (item.empty) return;
    }

    const { width, end } = indentAt(line);
    const rest = line.text.slice(end);
    const blank = end === line.text.length;

    if (!opened && lazyParagraph && !paragraph && !blank && this.lazyContinuation(rest)) {
      lazyParagraph.lines.push(rest);
      return;
    }
    if (!opened) this.closeFrom(matched);
    const target = this.open[this.open.length - 1];
    const current = target.leaf;

    if (blank) {
      if (current?.kind === "paragraph" || current?.kind === "table") this.closeLeaf(target);
      return;
    }
    if (width <= 3) {
      if (current?.kind === "paragraph" && current.lines.length > 0 && /^(?:=+|-+)[ \t]*$/.test(rest)) {
        const level = rest[0] === "=" ? 1 : 2;
        target.leaf = null;
        this.add(target, { kind: "heading", level, children: readInline(current.lines.join("\n"), this.references) });
        return;
      }
      if (current?.kind === "paragraph" && current.lines.length === 1) {
        const align = delimiterRow(rest);
        const head = align ? splitRow(current.lines[0]) : [];
        if (align && head.length === align.length) {
          target.leaf = { kind: "table", align, head, rows: [] };
          return;
        }
      }
      if (current?.kind === "table" && rest.includes("|") && !this.startsBlock(rest)) {
        current.rows.push(splitRow(rest));
        return;
      }
      if (thematicBreak(rest)) {
        this.closeLeaf(target);
        this.add(target, { kind: "rule" });
        return;
      }
      const heading = /^(#{1,6})(?:[ \t]+|$)/.exec(rest);
      if (heading) {
        this.closeLeaf(target);
        const level = heading[1].length as 1 | 2 | 3 | 4 | 5 | 6;
        this.add(target, { kind: "heading", level, children: readInline(headingText(rest.slice(heading[0].length)), this.references) });
        return;
      }
      const fence = /^(`{3,}|~{3,})[ \t]*([^`]*)$/.exec(rest);
      if (fence && !(fence[1][0] === "`" && rest.slice(fence[1].length).includes("`"))) {
        this.closeLeaf(target);
        target.leaf = { kind: "fence", marker: fence[1], indent: width, language: fence[2].trim().split(/\s/)[0] ?? "", lines: [] };
        return;
      }
      const html = htmlBlockEnd(rest, current?.kind === "paragraph");
      if (html !== undefined) {
        this.closeLeaf(target);
        if (html === null || !html.test(rest)) target.leaf = { kind: "html", end: html };
        return;
      }
    }
    if (current?.kind === "paragraph") {
      current.lines.push(rest);
      return;
    }
    this.closeLeaf(target);
    target.leaf = { kind: "paragraph", lines: [rest] };
  }

  /** A line that would start a block of its own ends a lazily continued paragraph. */
  private lazyContinuation(rest: string): boolean {
    return !this.startsBlock(rest) && itemStart(rest) === null && rest[0] !== ">";
  }

  private startsBlock(rest: string): boolean {
    return thematicBreak(rest) || /^#{1,6}(?:[ \t]|$)/.test(rest) || /^(?:`{3,}|~{3,})/.test(rest) || htmlBlockEnd(rest, true) !== undefined;
  }

  /** Adds a block to a container, after the list being built in it. */
  private add(owner: Container, block: Block): void {
    this.flushList(owner);
    owner.blocks.push(block);
  }

  /** Opens a container inside the deepest open one, whose paragraph it ends. */
  private push(next: Container): Container {
    this.closeLeaf(this.open[this.open.length - 1]);
    this.open.push(next);
    return next;
  }

  /** Items of a list being built in `parent`, waiting to be closed into one list block. */
  private readonly lists = new Map<Container, Container[]>();

  private pendingItems(parent: Container): Container[] {
    let items = this.lists.get(parent);
    if (!items) {
      items = [];
      this.lists.set(parent, items);
    }
    return items;
  }

  /** Ends the list being built in `parent`, if any, as a block of it. */
  private flushList(parent: Container): void {
    const items = this.lists.get(parent);
    if (!items || items.length === 0) return;
    this.lists.delete(parent);
    const first = items[0];
    const listItems: ListItem[] = items.map((item) => ({ checked: item.checked, children: item.blocks }));
    parent.blocks.push({ kind: "list", ordered: first.ordered, start: first.start, items: listItems });
  }

  /** Closes the open containers from index `from` on, deepest first. */
  private closeFrom(from: number): void {
    while (this.open.length > Math.max(from, 1)) {
      const closing = this.open.pop()!;
      this.closeLeaf(closing);
      this.flushList(closing);
      if (closing.kind === "quote") this.add(this.open[this.open.length - 1], { kind: "quote", children: closing.blocks });
    }
    if (from === 0) {
      this.closeLeaf(this.root);
      this.flushList(this.root);
    }
  }

  private closeLeaf(owner: Container): void {
    const leaf = owner.leaf;
    owner.leaf = null;
    if (!leaf || leaf.kind === "html") return;
    if (leaf.kind === "paragraph") {
      let text = leaf.lines.join("\n");
      text = this.takeDefinitions(text);
      if (owner.kind === "item" && owner.blocks.length === 0 && owner.checked === null) {
        const task = /^\[([ xX])\](?:[ \t]+|$)/.exec(text);
        if (task) {
          owner.checked = task[1] !== " ";
          text = text.slice(task[0].length);
        }
      }
      if (text.trim() !== "") this.add(owner, { kind: "paragraph", children: readInline(text.trim(), this.references) });
    } else if (leaf.kind === "fence") {
      this.add(owner, { kind: "code", language: leaf.language, text: leaf.lines.join("\n") });
    } else {
      const cells = (row: string[]) => leaf.head.map((_, index) => readInline(row[index] ?? "", this.references));
      this.add(owner, { kind: "table", align: leaf.align, head: cells(leaf.head), rows: leaf.rows.map(cells) });
    }
  }

  /** Link definitions at the start of a paragraph are not shown (they were read beforehand). */
  private takeDefinitions(text: string): string {
    const definition = /[ \t]*\[[^\]\n]{1,999}\]:[ \t]*\S[^\n]*(?:\n|$)/y;
    let at = 0;
    while (definition.exec(text)) at = definition.lastIndex;
    return at === 0 ? text : text.slice(at);
  }
}

/** Whether `rest` is a run of the fence's character at least as long as it, then blanks. */
function closesFence(rest: string, marker: string): boolean {
  let i = 0;
  while (rest[i] === marker[0]) i += 1;
  if (i < marker.length) return false;
  for (; i < rest.length; i += 1) if (rest[i] !== " " && rest[i] !== "\t") return false;
  return true;
}

/** A heading's text without its closing run of "#". */
function headingText(text: string): string {
  let end = text.length;
  while (end > 0 && (text[end - 1] === " " || text[end - 1] === "\t")) end -= 1;
  let hashes = end;
  while (hashes > 0 && text[hashes - 1] === "#") hashes -= 1;
  if (hashes < end && (hashes === 0 || text[hashes - 1] === " " || text[hashes - 1] === "\t")) end = hashes;
  return text.slice(0, end).trim();
}

/** The blocks of an answer's text, link references resolved through `references`. */
export function readBlocks(text: string, references: References): Block[] {
  return new BlockReader(references).read(text);
}

// What the inline reader keeps while it reads: the nodes read so far as a linked list, the
// stack of emphasis delimiters and the stack of open brackets. Each is held in columns of
// numbers indexed by position rather than as an object per entry, so a long answer of
// delimiters or brackets gives the garbage collector almost nothing to trace. Reading is
// synchronous and never nested, so one set of columns serves every text (`reset`).
import type { Inline } from "./nodes";

export const NONE = -1;
const INITIAL = 256;
/** Columns grown past this by a long text are let go when the next text starts. */
const KEPT = 1 << 14;

const column = (): Int32Array<ArrayBuffer> => new Int32Array(INITIAL);

function grow(array: Int32Array<ArrayBuffer>): Int32Array<ArrayBuffer> {
  const larger = new Int32Array(array.length * 2);
  larger.set(array);
  return larger;
}

/**
 * Nodes in reading order: each a piece of text (delimiters and brackets stay text until
 * they are matched) or a finished inline node. Node 0 is the head and holds nothing.
 */
export class NodeList {
  text: string[] = [""];
  inline: (Inline | null)[] = [null];
  prev = column();
  next = column();
  tail = 0;
  /** Nodes made, the head included; the entries past it are stale. */
  private size = 1;
  private readonly pieces: string[] = [];

  /** Empty again: only the head. The entries are kept for the next text unless a long one grew them. */
  reset(): void {
    if (this.prev.length > KEPT) {
      this.text = [""];
      this.inline = [null];
      this.prev = column();
      this.next = column();
    } else {
      this.text.fill("", 1, this.size);
      this.inline.fill(null, 1, this.size);
    }
    this.size = 1;
    this.prev[0] = NONE;
    this.next[0] = NONE;
    this.tail = 0;
  }

  /** A node not linked yet. */
  make(text: string, inline: Inline | null): number {
    const node = this.size;
    if (node === this.prev.length) {
      this.prev = grow(this.prev);
      this.next = grow(this.next);
    }
    this.size += 1;
    this.text[node] = text;
    this.inline[node] = inline;
    return node;
  }

  append(text: string, inline: Inline | null): number {
    const node = this.make(text, inline);
    this.prev[node] = this.tail;
    this.next[node] = NONE;
    this.next[this.tail] = node;
    this.tail = node;
    return node;
  }

  unlink(node: number): void {
    const prev = this.prev[node];
    const next = this.next[node];
    if (prev !== NONE) this.next[prev] = next;
    if (next !== NONE) this.prev[next] = prev;
    else if (this.tail === node) this.tail = prev;
  }

  /** The nodes from `first` up to (not including) `stop` as inline nodes, neighbouring texts joined. */
  collect(first: number, stop: number = NONE): Inline[] {
    const children: Inline[] = [];
    const { pieces } = this;
    for (let node = first; node !== NONE && node !== stop; node = this.next[node]) {
      const inline = this.inline[node];
      if (inline === null) {
        if (this.text[node] !== "") pieces.push(this.text[node]);
        continue;
      }
      if (pieces.length > 0) children.push({ kind: "text", text: pieces.length === 1 ? pieces[0] : pieces.join("") });
      pieces.length = 0;
      children.push(inline);
    }
    if (pieces.length > 0) children.push({ kind: "text", text: pieces.length === 1 ? pieces[0] : pieces.join("") });
    pieces.length = 0;
    return children;
  }
}

export const CAN_OPEN = 1;
export const CAN_CLOSE = 2;

/** Runs of "*", "_" or "~" that may open or close emphasis, bottom to top, as a linked stack. */
export class Delimiters {
  /** The run's character code. */
  char = column();
  /** CAN_OPEN and CAN_CLOSE. */
  flags = column();
  /** The text node holding the run's characters not matched yet. */
  node = column();
  count = column();
  original = column();
  /** Position in the text, to compare with the remembered lowest openers. */
  at = column();
  prev = column();
  next = column();
  size = 0;
  top = NONE;
  private static readonly COLUMNS = ["char", "flags", "node", "count", "original", "at", "prev", "next"] as const;

  reset(): void {
    if (this.char.length > KEPT) for (const name of Delimiters.COLUMNS) this[name] = column();
    this.size = 0;
    this.top = NONE;
  }

  push(char: number, node: number, count: number, flags: number, at: number): void {
    if (this.size === this.char.length) for (const name of Delimiters.COLUMNS) this[name] = grow(this[name]);
    const delimiter = this.size;
    this.size += 1;
    this.char[delimiter] = char;
    this.flags[delimiter] = flags;
    this.node[delimiter] = node;
    this.count[delimiter] = count;
    this.original[delimiter] = count;
    this.at[delimiter] = at;
    this.prev[delimiter] = this.top;
    this.next[delimiter] = NONE;
    if (this.top !== NONE) this.next[this.top] = delimiter;
    this.top = delimiter;
  }

  remove(delimiter: number): void {
    const prev = this.prev[delimiter];
    const next = this.next[delimiter];
    if (prev !== NONE) this.next[prev] = next;
    if (next !== NONE) this.prev[next] = prev;
    else this.top = prev;
    this.prev[delimiter] = NONE;
    this.next[delimiter] = NONE;
  }

  /** The bottom of the stack, or the one above `bottom`. */
  above(bottom: number): number {
    if (bottom !== NONE) return this.next[bottom];
    let first = this.top;
    while (first !== NONE && this.prev[first] !== NONE) first = this.prev[first];
    return first;
  }
}

/** Open brackets ("[" or "!["), innermost last. */
export class Brackets {
  /** The text node holding the bracket. */
  node = column();
  image = column();
  /** Where the bracket is in the text. */
  at = column();
  /** The delimiter on top of the stack when the bracket opened. */
  delimiter = column();
  size = 0;
  private static readonly COLUMNS = ["node", "image", "at", "delimiter"] as const;

  reset(): void {
    if (this.node.length > KEPT) for (const name of Brackets.COLUMNS) this[name] = column();
    this.size = 0;
  }

  push(node: number, image: boolean, at: number, delimiter: number): void {
    if (this.size === this.node.length) for (const name of Brackets.COLUMNS) this[name] = grow(this[name]);
    this.node[this.size] = node;
    this.image[this.size] = image ? 1 : 0;
    this.at[this.size] = at;
    this.delimiter[this.size] = delimiter;
    this.size += 1;
  }
}

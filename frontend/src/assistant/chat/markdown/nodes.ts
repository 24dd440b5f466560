// The tree an assistant answer is read into: the Markdown the assistant writes (headings,
// paragraphs, lists and task lists, quotes, fenced code, tables, emphasis, links, pictures),
// and never raw HTML, which is dropped while reading.

export type Inline =
  | { kind: "text"; text: string }
  | { kind: "code"; text: string }
  | { kind: "break" }
  | { kind: "emphasis" | "strong" | "delete"; children: Inline[] }
  | { kind: "link"; url: string; title: string; children: Inline[] }
  | { kind: "image"; url: string; alt: string };

export type Align = "left" | "center" | "right" | null;

export interface ListItem {
  checked: boolean | null;
  children: Block[];
}

export type Block =
  | { kind: "paragraph"; children: Inline[] }
  | { kind: "heading"; level: 1 | 2 | 3 | 4 | 5 | 6; children: Inline[] }
  | { kind: "rule" }
  | { kind: "code"; language: string; text: string }
  | { kind: "quote"; children: Block[] }
  | { kind: "list"; ordered: boolean; start: number; items: ListItem[] }
  | { kind: "table"; align: Align[]; head: Inline[][]; rows: Inline[][][] };

/** Link reference definitions, by normalised label. */
export type References = ReadonlyMap<string, { url: string; title: string }>;

/** A label as references are looked up: case folded, inner white space collapsed. */
export const normalizeLabel = (label: string): string => label.trim().replace(/\s+/g, " ").toLowerCase();

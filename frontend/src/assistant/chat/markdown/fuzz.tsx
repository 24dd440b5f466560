// A fuzz run of the answer reader: random answers built from Markdown's pieces and from
// the pathological shapes known to slow readers down, mutated, read and drawn. Each input
// must be read without an error, with no element outside the reader's own, and within a
// time per KB; the run answers the figures and every input that broke a rule.
import { renderToStaticMarkup } from "react-dom/server";
import { readBlocks } from "./blocks";
import { linkReferences, markdownBlocks } from "../markdownBlocks";
import { renderBlocks } from "./render";

/**
 * Time an input may take: a floor, plus this much per KB. Well above what a linear reader
 * needs on a loaded machine, far below what a quadratic one takes on the 1 MB shapes.
 */
export const FLOOR_MS = 1000;
export const MS_PER_KB = 100;
const PER_KB_FROM = 64 * 1024;

const PIECES = [
  "*", "**", "***", "_", "__", "~", "~~", "`", "``", "```", "[", "]", "(", ")", "![", "](", "<", ">", "\\", "&", "&#",
  "&amp;", "#", "# ", "- ", "* ", "+ ", "1. ", "2) ", "> ", "|", "|-|", ":-:", "\n", "\n\n", "  \n", "    ", "\t", "a", "b ",
  "http://", "https://a.b/", "www.x.y", "<a>", "</div>", "<!--", "-->", "<script>", "[x]: https://x.y", "[x]", "- [ ] ",
  "- [x] ", "---", "===", "~~~", "\"", "'", "é", "😀",
];

const PATHOLOGICAL: ((n: number) => string)[] = [
  (n) => "*a".repeat(n / 2),
  (n) => "_a".repeat(n / 2),
  (n) => "**_a".repeat(n / 4),
  (n) => "~~a".repeat(n / 3),
  (n) => `${"- ".repeat(n / 2)}a`,
  (n) => `${">".repeat(n)}a`,
  (n) => "[".repeat(n / 2) + "]".repeat(n / 2),
  (n) => "[a](<b".repeat(n / 6),
  (n) => "[a](b(".repeat(n / 6),
  (n) => "]([\n".repeat(n / 4),
  (n) => Array.from({ length: n / 20 }, (_, i) => "`".repeat((i % 17) + 1) + "a").join(""),
  (n) => "<a ".repeat(n / 3),
  (n) => "&#".repeat(n / 2),
  (n) => "https://a.b".repeat(n / 11),
  (n) => `https://a.b/${")".repeat(n)}`,
  (n) => "[a]: b\n".repeat(n / 7),
  (n) => Array.from({ length: n / 12 }, (_, i) => `${"  ".repeat(i % 40)}- x`).join("\n"),
  (n) => `|a|b|\n|-|-|\n${"|x|".repeat(n / 3)}`,
  (n) => `${"*".repeat(n / 2)}a${"*".repeat(n / 2)}`,
  (n) => "- a\n  ".repeat(n / 6),
];

const ALLOWED = new Set(["p", "h1", "h2", "h3", "h4", "h5", "h6", "hr", "pre", "code", "blockquote", "ul", "ol", "li", "input", "table", "thead", "tbody", "tr", "th", "td", "em", "strong", "del", "br", "a", "span"]);

export interface Finding {
  input: string;
  problem: string;
}

export interface FuzzFigures {
  seconds: number;
  inputs: number;
  bytes: number;
  /** Over inputs of at least PER_KB_FROM characters, where the fixed cost no longer hides the rate. */
  worstMsPerKb: number;
  /** The longest time one input took, and its length. */
  slowestMs: number;
  slowestLength: number;
  findings: Finding[];
}

/** A small deterministic random source, so a run can be repeated from its seed. */
function random(seed: number): () => number {
  let state = seed >>> 0 || 1;
  return () => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return (state >>> 0) / 4294967296;
  };
}

function generate(next: () => number): string {
  const size = Math.floor(2 ** (next() * 17)); // 1 byte to 128 KB
  if (next() < 0.4) {
    const base = PATHOLOGICAL[Math.floor(next() * PATHOLOGICAL.length)](Math.max(size, 64));
    // A few random pieces spliced in, so the shape is not always clean.
    let text = base;
    for (let i = Math.floor(next() * 4); i > 0; i -= 1) {
      const at = Math.floor(next() * text.length);
      text = text.slice(0, at) + PIECES[Math.floor(next() * PIECES.length)] + text.slice(at);
    }
    return text;
  }
  let text = "";
  while (text.length < size) text += PIECES[Math.floor(next() * PIECES.length)];
  return text;
}

const parts = {
  link: (url: string, _title: string, children: unknown) => <a href={url}>{children as string}</a>,
  image: (url: string, alt: string) => <a href={url}>{alt}</a>,
};

/** Reads and draws one answer as the chat does; answers the time taken and the HTML. */
export function readAndDraw(text: string): { ms: number; html: string } {
  const started = performance.now();
  const pieces = markdownBlocks(text);
  const references = linkReferences(pieces);
  const html = pieces.map((piece) => renderToStaticMarkup(<>{renderBlocks(readBlocks(piece, references), parts)}</>)).join("");
  return { ms: performance.now() - started, html };
}

export function checkOne(text: string): { ms: number; problem: string | null } {
  let result: { ms: number; html: string };
  try {
    result = readAndDraw(text);
  } catch (error) {
    return { ms: 0, problem: `threw: ${String(error)}` };
  }
  const limit = FLOOR_MS + (MS_PER_KB * text.length) / 1024;
  if (result.ms > limit) return { ms: result.ms, problem: `took ${result.ms.toFixed(0)} ms, more than ${limit.toFixed(0)} ms` };
  for (const match of result.html.matchAll(/<([a-zA-Z][a-zA-Z0-9-]*)/g))
    if (!ALLOWED.has(match[1].toLowerCase())) return { ms: result.ms, problem: `drew a <${match[1]}> element` };
  return { ms: result.ms, problem: null };
}

/** Runs for `seconds`, from `seed`. */
export function fuzz(seconds: number, seed: number): FuzzFigures {
  const next = random(seed);
  const started = performance.now();
  const until = started + seconds * 1000;
  const figures: FuzzFigures = { seconds: 0, inputs: 0, bytes: 0, worstMsPerKb: 0, slowestMs: 0, slowestLength: 0, findings: [] };
  // Every pathological shape at 1 MB first: the case the chat must survive.
  const sized = PATHOLOGICAL.map((make) => make(1 << 20));
  while (performance.now() < until || sized.length > 0) {
    const text = sized.shift() ?? generate(next);
    const { ms, problem } = checkOne(text);
    figures.inputs += 1;
    figures.bytes += text.length;
    if (text.length >= PER_KB_FROM) figures.worstMsPerKb = Math.max(figures.worstMsPerKb, ms / (text.length / 1024));
    if (ms > figures.slowestMs) {
      figures.slowestMs = ms;
      figures.slowestLength = text.length;
    }
    if (problem) figures.findings.push({ input: text, problem });
  }
  figures.seconds = (performance.now() - started) / 1000;
  return figures;
}

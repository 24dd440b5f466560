// An answer cut into its top-level blocks at blank lines outside fenced code, so that while
// it streams only the growing last block is read again; and the addresses an answer may use.
import { normalizeLabel, type References } from "./markdown/nodes";

const FENCE = /^\s{0,3}(`{3,}|~{3,})/;

/** Where a reading of complete lines stands: the blocks closed, the lines of the open one, the open fence. */
interface LineState {
  closed: string[];
  current: string[];
  fence: string | null;
}

function readLine(state: LineState, line: string): void {
  const opener = FENCE.exec(line)?.[1];
  if (state.fence === null && opener) state.fence = opener;
  else if (state.fence !== null && opener && opener[0] === state.fence[0] && opener.length >= state.fence.length && line.trim() === opener) state.fence = null;
  if (state.fence === null && line.trim() === "" && state.current.length > 0) {
    state.closed.push(state.current.join("\n"));
    state.current = [];
  } else if (state.fence !== null || line.trim() !== "") {
    state.current.push(line);
  }
}

/** The blocks of the complete lines read so far, then those of the unfinished last line. */
function blocksWith(state: LineState, last: string): string[] {
  const end: LineState = { closed: [], current: [...state.current], fence: state.fence };
  readLine(end, last);
  if (end.current.length > 0) end.closed.push(end.current.join("\n"));
  return state.closed.concat(end.closed);
}

export function markdownBlocks(text: string): string[] {
  const lines = text.split("\n");
  const state: LineState = { closed: [], current: [], fence: null };
  for (let index = 0; index < lines.length - 1; index += 1) readLine(state, lines[index]);
  return blocksWith(state, lines[lines.length - 1]);
}

/**
 * Cuts a text that grows at its end, as a streamed answer does, into the blocks markdownBlocks
 * gives: each call reads only the lines that came since the last, and the blocks already
 * closed are the same strings as before.
 */
export class GrowingBlocks {
  private text = "";
  private read = 0; // the text before this offset is complete lines, already read
  private state: LineState = { closed: [], current: [], fence: null };

  blocks(text: string): string[] {
    if (!text.startsWith(this.text.slice(0, this.read))) {
      this.read = 0;
      this.state = { closed: [], current: [], fence: null };
    }
    this.text = text;
    let start = this.read;
    for (let end = text.indexOf("\n", start); end !== -1; end = text.indexOf("\n", start)) {
      readLine(this.state, text.slice(start, end));
      start = end + 1;
    }
    this.read = start;
    return blocksWith(this.state, text.slice(start));
  }
}

const DEFINITION = /^ {0,3}\[([^\]\n]{1,999})\]:[ \t]*(?:<([^<>\n]*)>|(\S+))(?:[ \t]+(?:"([^"\n]*)"|'([^'\n]*)'|\(([^()\n]*)\)))?[ \t]*$/;

type Definition = readonly [label: string, target: { url: string; title: string }];

function blockDefinitions(block: string): Definition[] {
  const found: Definition[] = [];
  if (FENCE.test(block)) return found;
  for (const line of block.split("\n")) {
    const match = DEFINITION.exec(line);
    if (!match) continue;
    const label = normalizeLabel(match[1]);
    if (label !== "") found.push([label, { url: match[2] ?? match[3] ?? "", title: match[4] ?? match[5] ?? match[6] ?? "" }]);
  }
  return found;
}

/** Each block's link reference definitions, kept across readings of a growing answer. */
export type DefinitionCache = Map<string, Definition[]>;

/**
 * The link reference definitions of the blocks ("[1]: address"), which every block may use;
 * the first of a label counts. With a cache, a block of the last reading is not read again.
 */
export function linkReferences(blocks: readonly string[], cache?: DefinitionCache): References {
  const references = new Map<string, { url: string; title: string }>();
  const current: DefinitionCache = new Map();
  for (const block of blocks) {
    const found = current.get(block) ?? cache?.get(block) ?? blockDefinitions(block);
    current.set(block, found);
    for (const [label, target] of found) if (!references.has(label)) references.set(label, target);
  }
  if (cache) {
    // Only the blocks of this reading stay, so the growing block's earlier texts do not pile up.
    cache.clear();
    for (const [block, found] of current) cache.set(block, found);
  }
  return references;
}

/** A link target that may be opened: an absolute http or https address. */
export function openableUrl(url: string | undefined): string | null {
  if (!url || !/^https?:\/\//i.test(url.trim())) return null;
  try {
    const parsed = new URL(url.trim());
    return parsed.protocol === "http:" || parsed.protocol === "https:" ? parsed.href : null;
  } catch {
    return null;
  }
}

/** A picture drawn in place: only one carried inside the answer as a data URL. */
export function inlinePicture(url: string | undefined): string | null {
  return url && /^data:image\/(png|jpeg|gif|webp);base64,[a-z0-9+/=\s]+$/i.test(url) ? url : null;
}

// An answer cut into its top-level blocks at blank lines outside fenced code, so that while
// it streams only the growing last block is read again; and the addresses an answer may use.
import { normalizeLabel, type References } from "./markdown/nodes";

const FENCE = /^\s{0,3}(`{3,}|~{3,})/;

export function markdownBlocks(text: string): string[] {
  const blocks: string[] = [];
  let current: string[] = [];
  let fence: string | null = null;
  for (const line of text.split("\n")) {
    const opener = FENCE.exec(line)?.[1];
    if (fence === null && opener) fence = opener;
    else if (fence !== null && opener && opener[0] === fence[0] && opener.length >= fence.length && line.trim() === opener) fence = null;
    if (fence === null && line.trim() === "" && current.length > 0) {
      blocks.push(current.join("\n"));
      current = [];
    } else if (fence !== null || line.trim() !== "") {
      current.push(line);
    }
  }
  if (current.length > 0) blocks.push(current.join("\n"));
  return blocks;
}

const DEFINITION = /^ {0,3}\[([^\]\n]{1,999})\]:[ \t]*(?:<([^<>\n]*)>|(\S+))(?:[ \t]+(?:"([^"\n]*)"|'([^'\n]*)'|\(([^()\n]*)\)))?[ \t]*$/;

/** The link reference definitions of the blocks ("[1]: address"), which every block may use; the first of a label counts. */
export function linkReferences(blocks: readonly string[]): References {
  const references = new Map<string, { url: string; title: string }>();
  for (const block of blocks) {
    if (FENCE.test(block)) continue;
    for (const line of block.split("\n")) {
      const match = DEFINITION.exec(line);
      if (!match) continue;
      const label = normalizeLabel(match[1]);
      if (label !== "" && !references.has(label))
        references.set(label, { url: match[2] ?? match[3] ?? "", title: match[4] ?? match[5] ?? match[6] ?? "" });
    }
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

// An answer cut into its top-level blocks at blank lines outside fenced code, so that while
// it streams only the growing last block is parsed again.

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

const DEFINITION = /^ {0,3}\[[^\]]+\]:\s*\S/;

/** The link reference definitions of the blocks ("[1]: address"), which every block needs. */
export function linkDefinitions(blocks: readonly string[]): string {
  return blocks
    .filter((block) => !FENCE.test(block))
    .flatMap((block) => block.split("\n").filter((line) => DEFINITION.test(line)))
    .join("\n");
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

// Fenced proposal blocks in an answer: "```kind\n" … "\n```". The first block of a kind is
// the proposal; later ones stay in the text.

export interface ProposalBlock {
  /** The whole block, fences included. */
  block: string;
  body: string;
}

export function findProposalBlock(text: string, kind: string): ProposalBlock | null {
  const match = new RegExp(`\`\`\`${kind}\\n([\\s\\S]*?)\\n\`\`\``).exec(text);
  return match ? { block: match[0], body: match[1] } : null;
}

/** The text without the block's first occurrence, trimmed. */
export function withoutBlock(text: string, block: string): string {
  const at = text.indexOf(block);
  return (text.slice(0, at) + text.slice(at + block.length)).trim();
}

/** The block's JSON value; undefined when it does not parse. */
export function parseBlock(body: string): unknown {
  try {
    return JSON.parse(body) as unknown;
  } catch {
    return undefined;
  }
}


/** The text of a value for display; nothing for objects and lists. */
export function displayText(value: unknown): string {
  return typeof value === "string" ? value : typeof value === "number" || typeof value === "boolean" ? String(value) : "";
}

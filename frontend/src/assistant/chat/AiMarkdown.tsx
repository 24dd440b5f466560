// An assistant answer as Markdown (tables and task lists), without raw HTML: links open in
// the browser only for http and https addresses, and pictures from the network are never
// fetched; they show as a link instead, so an answer cannot send data anywhere by itself.
// Reading is linear in the answer's length, and an answer that would make more than
// MAX_ANSWER_NODES elements, or read more than MAX_ANSWER_READ characters, shows the rest
// from there as one plain text, so no answer can hold the window for long.
import { memo, useRef, type MouseEvent, type ReactNode } from "react";
import { ageSafeUrl } from "../../account";
import { openUrl } from "../../host";
import { readBlocks } from "./markdown/blocks";
import type { Block, References } from "./markdown/nodes";
import { countNodes, renderBlocks, type LinkComponents } from "./markdown/render";
import { GrowingBlocks, inlinePicture, linkReferences, openableUrl, type DefinitionCache } from "./markdownBlocks";

export const MAX_ANSWER_NODES = 20_000;
export const MAX_ANSWER_READ = 200_000;

function openInBrowser(event: MouseEvent, url: string): void {
  event.preventDefault();
  openUrl(url).catch((error: unknown) => console.error("Opening the link failed", error));
}

function ExternalLink({ url, title, children }: { url: string; title?: string; children: ReactNode }) {
  return (
    <a href={url} title={title || undefined} target="_blank" rel="noopener noreferrer" onClick={(event) => openInBrowser(event, url)}>
      {children}
    </a>
  );
}

const components: LinkComponents = {
  link: (href, title, children) => {
    const url = openableUrl(ageSafeUrl(href));
    return url ? <ExternalLink url={url} title={title}>{children}</ExternalLink> : <span className="ai-markdown__inert-link">{children}</span>;
  },
  image: (source, alt) => {
    const picture = inlinePicture(source);
    if (picture) return <img src={picture} alt={alt} className="ai-markdown__picture" />;
    const url = openableUrl(ageSafeUrl(source));
    const label = `🖼 ${alt.trim() || url || ""}`.trim();
    return url ? <ExternalLink url={url}>{label}</ExternalLink> : <span className="ai-markdown__inert-link">{label}</span>;
  },
};

interface Read {
  blocks: Block[];
  nodes: number;
}

/** What one answer's element keeps between drawings, so a growing answer reads only what came. */
interface Reading {
  cut: GrowingBlocks;
  definitions: DefinitionCache;
  /** Blocks read before, by their text, while the answer's references stay the same. */
  key: string;
  byText: Map<string, Read>;
}

const referencesKey = (references: References): string => JSON.stringify([...references]);

/** One block's elements, drawn again only when the block's text was read anew. */
const MarkdownPiece = memo(function MarkdownPiece({ read }: { read: Read }) {
  return <>{renderBlocks(read.blocks, components)}</>;
});

export const AiMarkdown = memo(function AiMarkdown({ text }: { text: string }) {
  const reading = useRef<Reading | null>(null);
  reading.current ??= { cut: new GrowingBlocks(), definitions: new Map(), key: "", byText: new Map() };
  const kept = reading.current;
  const pieces = kept.cut.blocks(text);
  const references = linkReferences(pieces, kept.definitions);
  const key = referencesKey(references);
  const previous = kept.key === key ? kept.byText : new Map<string, Read>();
  const byText = new Map<string, Read>();
  kept.key = key;
  kept.byText = byText;

  let budget = MAX_ANSWER_NODES;
  let readable = MAX_ANSWER_READ;
  const out: ReactNode[] = [];
  for (let index = 0; index < pieces.length; index += 1) {
    const piece = pieces[index];
    let read = byText.get(piece) ?? previous.get(piece);
    readable -= piece.length;
    if (budget > 0 && readable >= 0 && !read) {
      const blocks = readBlocks(piece, references);
      read = { blocks, nodes: countNodes(blocks) };
    }
    if (read) byText.set(piece, read);
    if (!read || read.nodes > budget || readable < 0) {
      // The rest of the answer as one plain text: a single element however many blocks are left.
      out.push(
        <p key={`plain-${index}`} className="ai-markdown__plain">
          {pieces.slice(index).join("\n\n")}
        </p>,
      );
      break;
    }
    budget -= read.nodes;
    out.push(<MarkdownPiece key={index} read={read} />);
  }
  return <div className="ai-markdown">{out}</div>;
});

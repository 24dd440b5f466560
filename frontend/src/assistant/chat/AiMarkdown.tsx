// An assistant answer as Markdown (tables and task lists), without raw HTML: links open in
// the browser only for http and https addresses, and pictures from the network are never
// fetched; they show as a link instead, so an answer cannot send data anywhere by itself.
import { memo, type MouseEvent, type ReactNode } from "react";
import Markdown, { type Components } from "react-markdown";
import remarkGfm from "remark-gfm";
import { ageSafeUrl } from "../../account/agePolicy";
import { openUrl } from "../../host";
import { inlinePicture, linkDefinitions, markdownBlocks, openableUrl } from "./markdownBlocks";

function openInBrowser(event: MouseEvent, url: string): void {
  event.preventDefault();
  openUrl(url).catch((error: unknown) => console.error("Opening the link failed", error));
}

function ExternalLink({ url, children }: { url: string; children: ReactNode }) {
  return (
    <a href={url} target="_blank" rel="noopener noreferrer" onClick={(event) => openInBrowser(event, url)}>
      {children}
    </a>
  );
}

const components: Components = {
  a: ({ href, children }) => {
    const url = openableUrl(ageSafeUrl(href));
    return url ? <ExternalLink url={url}>{children}</ExternalLink> : <span className="ai-markdown__inert-link">{children}</span>;
  },
  img: ({ src, alt }) => {
    const source = typeof src === "string" ? src : undefined;
    const picture = inlinePicture(source);
    if (picture) return <img src={picture} alt={alt ?? ""} className="ai-markdown__picture" />;
    const url = openableUrl(ageSafeUrl(source));
    const label = `🖼 ${alt?.trim() || url || ""}`.trim();
    return url ? <ExternalLink url={url}>{label}</ExternalLink> : <span className="ai-markdown__inert-link">{label}</span>;
  },
};

const plugins = [remarkGfm];

/** Addresses kept in the rendered answer; the components above decide what each may do. */
const keepSafeUrl = (url: string): string => openableUrl(url) ?? inlinePicture(url) ?? (url.startsWith("#") ? url : "");

const MarkdownBlock = memo(function MarkdownBlock({ text }: { text: string }) {
  return (
    <Markdown remarkPlugins={plugins} components={components} skipHtml urlTransform={keepSafeUrl}>
      {text}
    </Markdown>
  );
});

export function AiMarkdown({ text }: { text: string }) {
  const blocks = markdownBlocks(text);
  const definitions = linkDefinitions(blocks);
  return (
    <div className="ai-markdown">
      {blocks.map((block, index) => (
        <MarkdownBlock key={index} text={definitions === "" ? block : `${block}\n\n${definitions}`} />
      ))}
    </div>
  );
}

// Blocks and inline nodes as React elements. Links and pictures are drawn by the caller's
// components, which decide what an address may do.
import { Fragment, type ReactNode } from "react";
import type { Block, Inline } from "./nodes";

export interface LinkComponents {
  link: (url: string, title: string, children: ReactNode) => ReactNode;
  image: (url: string, alt: string) => ReactNode;
}

function inlines(nodes: readonly Inline[], parts: LinkComponents): ReactNode[] {
  return nodes.map((node, key) => {
    switch (node.kind) {
      case "text":
        return node.text;
      case "code":
        return <code key={key}>{node.text}</code>;
      case "break":
        return <br key={key} />;
      case "emphasis":
        return <em key={key}>{inlines(node.children, parts)}</em>;
      case "strong":
        return <strong key={key}>{inlines(node.children, parts)}</strong>;
      case "delete":
        return <del key={key}>{inlines(node.children, parts)}</del>;
      case "link":
        return <Fragment key={key}>{parts.link(node.url, node.title, inlines(node.children, parts))}</Fragment>;
      case "image":
        return <Fragment key={key}>{parts.image(node.url, node.alt)}</Fragment>;
    }
  });
}

/** A list item's blocks; a lone first paragraph reads as the item's text, as in a tight list. */
function itemContent(blocks: readonly Block[], parts: LinkComponents): ReactNode[] {
  const [first, ...rest] = blocks;
  if (first?.kind !== "paragraph" || rest.some((block) => block.kind === "paragraph")) return renderBlocks(blocks, parts);
  return [<span key="text">{inlines(first.children, parts)}</span>, ...renderBlocks(rest, parts, 1)];
}

export function renderBlocks(blocks: readonly Block[], parts: LinkComponents, keyOffset = 0): ReactNode[] {
  return blocks.map((block, index) => {
    const key = index + keyOffset;
    switch (block.kind) {
      case "paragraph":
        return <p key={key}>{inlines(block.children, parts)}</p>;
      case "heading": {
        const Heading = `h${block.level}` as const;
        return <Heading key={key}>{inlines(block.children, parts)}</Heading>;
      }
      case "rule":
        return <hr key={key} />;
      case "code":
        return (
          <pre key={key}>
            <code className={block.language ? `language-${block.language}` : undefined}>{block.text}</code>
          </pre>
        );
      case "quote":
        return <blockquote key={key}>{renderBlocks(block.children, parts)}</blockquote>;
      case "list": {
        const items = block.items.map((item, itemIndex) => (
          <li key={itemIndex} className={item.checked === null ? undefined : "task-list-item"}>
            {item.checked !== null && <input type="checkbox" checked={item.checked} disabled readOnly />}
            {item.checked !== null && " "}
            {itemContent(item.children, parts)}
          </li>
        ));
        return block.ordered ? (
          <ol key={key} start={block.start === 1 ? undefined : block.start}>
            {items}
          </ol>
        ) : (
          <ul key={key} className={block.items.some((item) => item.checked !== null) ? "contains-task-list" : undefined}>
            {items}
          </ul>
        );
      }
      case "table":
        return (
          <table key={key}>
            <thead>
              <tr>
                {block.head.map((cell, cellIndex) => (
                  <th key={cellIndex} style={block.align[cellIndex] ? { textAlign: block.align[cellIndex] ?? undefined } : undefined}>
                    {inlines(cell, parts)}
                  </th>
                ))}
              </tr>
            </thead>
            {block.rows.length > 0 && (
              <tbody>
                {block.rows.map((row, rowIndex) => (
                  <tr key={rowIndex}>
                    {row.map((cell, cellIndex) => (
                      <td key={cellIndex} style={block.align[cellIndex] ? { textAlign: block.align[cellIndex] ?? undefined } : undefined}>
                        {inlines(cell, parts)}
                      </td>
                    ))}
                  </tr>
                ))}
              </tbody>
            )}
          </table>
        );
    }
  });
}

/** How many elements the blocks make, to keep an answer's page within bounds. */
export function countNodes(blocks: readonly Block[]): number {
  let total = 0;
  const inline = (nodes: readonly Inline[]): void => {
    for (const node of nodes) {
      total += 1;
      if (node.kind === "emphasis" || node.kind === "strong" || node.kind === "delete" || node.kind === "link") inline(node.children);
    }
  };
  const walk = (list: readonly Block[]): void => {
    for (const block of list) {
      total += 1;
      if (block.kind === "paragraph" || block.kind === "heading") inline(block.children);
      else if (block.kind === "quote") walk(block.children);
      else if (block.kind === "list") for (const item of block.items) walk(item.children);
      else if (block.kind === "table") for (const row of [block.head, ...block.rows]) for (const cell of row) inline(cell);
    }
  };
  walk(blocks);
  return total;
}

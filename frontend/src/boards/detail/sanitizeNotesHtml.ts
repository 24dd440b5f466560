// Notes HTML reaches the page from sync, backups, AI proposals and the clipboard. It is
// parsed in an inert document (nothing in it loads or runs) and rebuilt from an
// allow-list of formatting elements without any attribute; everything else is dropped,
// keeping the text of harmless wrappers.

const KEPT = new Set(["p", "h1", "h2", "h3", "h4", "ul", "ol", "li", "blockquote", "b", "strong", "i", "em", "u", "s", "br", "div", "span"]);
const RENAMED: Readonly<Record<string, string>> = { strike: "s", del: "s", h5: "h4", h6: "h4" };

// Elements removed with everything inside them.
const DROPPED = new Set([
  "script", "style", "link", "meta", "base", "head", "title", "noscript", "template", "iframe", "frame", "frameset",
  "object", "embed", "applet", "svg", "math", "canvas", "audio", "video", "picture", "source", "track", "img",
  "textarea", "select", "option", "input", "button", "xmp", "plaintext", "noembed", "noframes",
]);

const MAX_DEPTH = 64;

function parseInert(html: string): Document {
  return new DOMParser().parseFromString(html, "text/html");
}

function copyClean(source: Node, target: Node, document: Document, depth: number): void {
  for (let child = source.firstChild; child; child = child.nextSibling) {
    if (child.nodeType === Node.TEXT_NODE) {
      target.appendChild(document.createTextNode(child.nodeValue ?? ""));
      continue;
    }
    if (child.nodeType !== Node.ELEMENT_NODE) continue;
    const element = child as Element;
    // Names of elements outside the HTML namespace (svg, math) are dropped whole too.
    if (element.namespaceURI !== "http://www.w3.org/1999/xhtml") continue;
    const name = element.localName;
    if (DROPPED.has(name)) continue;
    const kept = RENAMED[name] ?? (KEPT.has(name) ? name : null);
    if (kept === null || depth >= MAX_DEPTH) {
      copyClean(element, target, document, depth);
      continue;
    }
    const copy = document.createElement(kept);
    target.appendChild(copy);
    if (kept !== "br") copyClean(element, copy, document, depth + 1);
  }
}

/** The cleaned content of notes HTML as nodes of `document` (for the editable surface). */
export function sanitizedNotesFragment(html: string, document: Document): DocumentFragment {
  const fragment = document.createDocumentFragment();
  copyClean(parseInert(html).body, fragment, document, 0);
  return fragment;
}

// One inert document serializes every result: a document is costly to make, and the
// detail panel cleans notes each time it opens and closes.
let serializer: HTMLElement | null = null;

/** Notes HTML reduced to allowed formatting elements without attributes. */
export function sanitizeNotesHtml(html: string): string {
  if (html.trim() === "") return "";
  serializer ??= document.implementation.createHTMLDocument("").createElement("div");
  serializer.replaceChildren(sanitizedNotesFragment(html, serializer.ownerDocument));
  const clean = serializer.innerHTML;
  serializer.replaceChildren();
  return clean;
}

const COLOR_PROPERTIES = ["color", "background", "background-color", "background-image"];

/** Removes colour and background styles and font colours inside the editable surface. */
export function stripInlineColors(root: HTMLElement): void {
  for (const element of root.querySelectorAll<HTMLElement>("[style], font[color]")) {
    element.removeAttribute("color");
    if (!element.hasAttribute("style")) continue;
    for (const property of COLOR_PROPERTIES) element.style.removeProperty(property);
    if (element.getAttribute("style")?.trim() === "") element.removeAttribute("style");
  }
}

import { useCallback, useEffect, useLayoutEffect, useRef, useState, type ClipboardEvent } from "react";
import type { Translate } from "../../shell/i18n/translator";
import { sanitizeNotesHtml, sanitizedNotesFragment, stripInlineColors } from "./sanitizeNotesHtml";

type Block = "p" | "h1" | "h2" | "h3" | "h4" | "li" | "blockquote";

interface FormatState {
  block: Block;
  bold: boolean;
  italic: boolean;
  underline: boolean;
  strike: boolean;
  ul: boolean;
  ol: boolean;
}

const PLAIN: FormatState = { block: "p", bold: false, italic: false, underline: false, strike: false, ul: false, ol: false };
const BLOCKS: ReadonlySet<string> = new Set(["h1", "h2", "h3", "h4", "li", "blockquote"]);

function command(name: string, value?: string): void {
  document.execCommand(name, false, value);
}

function queryState(name: string): boolean {
  try {
    return document.queryCommandState(name);
  } catch {
    return false;
  }
}

/** The formatting at the caret, when the caret is inside the surface. */
function readFormat(surface: HTMLElement): FormatState {
  const selection = document.getSelection();
  const anchor = selection?.anchorNode ?? null;
  if (!anchor || !surface.contains(anchor)) return PLAIN;
  let block: Block = "p";
  for (let node: Node | null = anchor; node && node !== surface; node = node.parentNode) {
    const name = node.nodeName.toLowerCase();
    if (BLOCKS.has(name)) {
      block = name as Block;
      break;
    }
  }
  return {
    block,
    bold: queryState("bold"),
    italic: queryState("italic"),
    underline: queryState("underline"),
    strike: queryState("strikeThrough"),
    ul: queryState("insertUnorderedList"),
    ol: queryState("insertOrderedList"),
  };
}

export interface NotesEditorProps {
  /** Identifies the loaded content: the surface is refilled when it changes. */
  documentKey: string;
  initialHtml: string;
  placeholder: string;
  t: Translate;
  onChange: (html: string) => void;
}

/** The rich-text notes: an editable surface filled only with cleaned HTML, and its toolbar. */
export function NotesEditor({ documentKey, initialHtml, placeholder, t, onChange }: NotesEditorProps) {
  const surfaceRef = useRef<HTMLDivElement>(null);
  const [format, setFormat] = useState<FormatState>(PLAIN);
  const initialRef = useRef(initialHtml);
  initialRef.current = initialHtml;

  useLayoutEffect(() => {
    const surface = surfaceRef.current;
    if (!surface) return;
    surface.replaceChildren(sanitizedNotesFragment(initialRef.current, document));
    setFormat(PLAIN);
  }, [documentKey]);

  const refreshFormat = useCallback(() => {
    if (surfaceRef.current) setFormat(readFormat(surfaceRef.current));
  }, []);

  useEffect(() => {
    document.addEventListener("selectionchange", refreshFormat);
    return () => document.removeEventListener("selectionchange", refreshFormat);
  }, [refreshFormat]);

  const changed = () => {
    const surface = surfaceRef.current;
    if (!surface) return;
    stripInlineColors(surface);
    onChange(surface.innerHTML);
    refreshFormat();
  };

  const apply = (run: () => void) => {
    surfaceRef.current?.focus();
    run();
    changed();
  };

  const setBlock = (block: Block) => apply(() => command("formatBlock", format.block === block && block !== "p" ? "p" : block));

  const onPaste = (event: ClipboardEvent<HTMLDivElement>) => {
    event.preventDefault();
    const html = event.clipboardData.getData("text/html");
    if (html.trim() !== "") command("insertHTML", sanitizeNotesHtml(html));
    else command("insertText", event.clipboardData.getData("text/plain"));
    changed();
  };

  const tools: { key: string; label: string; text: string; active: boolean; run: () => void }[] = [
    { key: "p", label: t("board.detail.paragraph"), text: "¶", active: format.block === "p", run: () => setBlock("p") },
    { key: "h1", label: t("board.detail.largeTitle"), text: "H1", active: format.block === "h1", run: () => setBlock("h1") },
    { key: "h2", label: t("board.detail.mediumTitle"), text: "H2", active: format.block === "h2", run: () => setBlock("h2") },
    { key: "h3", label: t("board.detail.smallTitle"), text: "H3", active: format.block === "h3", run: () => setBlock("h3") },
    { key: "bold", label: t("board.detail.bold"), text: "B", active: format.bold, run: () => apply(() => command("bold")) },
    { key: "italic", label: t("board.detail.italic"), text: "I", active: format.italic, run: () => apply(() => command("italic")) },
    { key: "underline", label: t("board.detail.underline"), text: "U", active: format.underline, run: () => apply(() => command("underline")) },
    { key: "strike", label: t("board.detail.strike"), text: "S", active: format.strike, run: () => apply(() => command("strikeThrough")) },
    { key: "ul", label: t("board.detail.bulletList"), text: "•", active: format.ul, run: () => apply(() => command("insertUnorderedList")) },
    { key: "ol", label: t("board.detail.numberedList"), text: "1.", active: format.ol, run: () => apply(() => command("insertOrderedList")) },
    { key: "clear", label: t("board.detail.removeFormat"), text: "⌫", active: false, run: () => apply(() => command("removeFormat")) },
  ];

  return (
    <div className="task-notes">
      <div className="task-notes__toolbar" role="toolbar" aria-label={t("board.detail.description")}>
        {tools.map((tool) => (
          <button
            key={tool.key}
            type="button"
            className={`task-notes__tool task-notes__tool--${tool.key}${tool.active ? " task-notes__tool--active" : ""}`}
            title={tool.label}
            aria-pressed={tool.active}
            onMouseDown={(event) => event.preventDefault()}
            onClick={tool.run}
          >
            {tool.text}
            <span className="sr-only">{` ${tool.label}`}</span>
          </button>
        ))}
      </div>
      <div
        ref={surfaceRef}
        className="task-notes__surface"
        contentEditable
        suppressContentEditableWarning
        role="textbox"
        aria-multiline="true"
        aria-label={t("board.detail.description")}
        data-placeholder={placeholder}
        onInput={changed}
        onKeyUp={refreshFormat}
        onMouseUp={refreshFormat}
        onFocus={refreshFormat}
        onPaste={onPaste}
      />
    </div>
  );
}

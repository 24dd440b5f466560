// Dims the window around one element (or all of it), outlines it and shows a card beside it.
import { useEffect, useLayoutEffect, useRef, useState, type CSSProperties, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { ABOVE_MODALS_ATTRIBUTE } from "../../shell/ModalPortal";
import { holeAround, placeCard, type Box } from "./spotlightPlacement";

export interface SpotlightLayerProps {
  /** CSS selector of the element to show; none dims the whole window. */
  target: string | null;
  /** Whether clicks reach the element inside the hole. */
  interactive?: boolean;
  padding?: number;
  radius?: number;
  tint: string;
  dim?: number;
  /** Names the card for assistive technology. */
  label: string;
  children: ReactNode;
}

const sameBox = (a: Box | null, b: Box | null) =>
  a === b || (a !== null && b !== null && a.left === b.left && a.top === b.top && a.width === b.width && a.height === b.height);

function useTargetBox(selector: string | null): Box | null {
  const [box, setBox] = useState<Box | null>(null);
  useEffect(() => {
    let frame = 0;
    let scrolled = false;
    const look = () => {
      const element = selector ? document.querySelector<HTMLElement>(selector) : null;
      const rect = element?.getBoundingClientRect();
      const next = rect && rect.width > 0 && rect.height > 0 ? { left: rect.left, top: rect.top, width: rect.width, height: rect.height } : null;
      if (element && next && !scrolled) {
        scrolled = true;
        element.scrollIntoView({ block: "nearest", inline: "nearest", behavior: "smooth" });
      }
      setBox((before) => (sameBox(before, next) ? before : next));
      frame = requestAnimationFrame(look);
    };
    look();
    return () => cancelAnimationFrame(frame);
  }, [selector]);
  return box;
}

export function SpotlightLayer({ target, interactive = false, padding = 8, radius = 18, tint, dim = 0.6, label, children }: SpotlightLayerProps) {
  const hole = holeAround(useTargetBox(target), padding);
  const cardRef = useRef<HTMLDivElement>(null);
  const [cardSize, setCardSize] = useState({ width: 0, height: 0 });
  const [view, setView] = useState({ width: window.innerWidth, height: window.innerHeight });

  useLayoutEffect(() => {
    const card = cardRef.current;
    if (!card) return undefined;
    const measure = () => {
      const { width, height } = card.getBoundingClientRect();
      setCardSize((before) => (before.width === width && before.height === height ? before : { width, height }));
    };
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(card);
    return () => observer.disconnect();
  }, []);

  useEffect(() => {
    const onResize = () => setView({ width: window.innerWidth, height: window.innerHeight });
    // Escape would close what lies below (a dialog, a menu): it is swallowed while the layer shows.
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== "Escape") return;
      event.preventDefault();
      event.stopImmediatePropagation();
    };
    window.addEventListener("resize", onResize);
    window.addEventListener("keydown", onKeyDown, true);
    return () => {
      window.removeEventListener("resize", onResize);
      window.removeEventListener("keydown", onKeyDown, true);
    };
  }, []);

  const place = placeCard(hole, cardSize, view);
  const shade = { background: `rgba(6, 6, 12, ${dim})` };
  const panels: CSSProperties[] = hole
    ? [
        { left: 0, top: 0, width: "100%", height: Math.max(0, hole.top) },
        { left: 0, top: hole.top + hole.height, width: "100%", bottom: 0 },
        { left: 0, top: hole.top, width: Math.max(0, hole.left), height: hole.height },
        { left: hole.left + hole.width, top: hole.top, right: 0, height: hole.height },
      ]
    : [{ inset: 0 }];
  const attributes = { [ABOVE_MODALS_ATTRIBUTE]: "" };

  return createPortal(
    <div className="intro-layer" style={{ "--intro-tint": tint } as CSSProperties} {...attributes}>
      {panels.map((panel, index) => (
        <div key={index} className="intro-layer__panel" style={{ ...panel, ...shade }} />
      ))}
      {hole && !interactive && (
        <div className="intro-layer__hole" style={{ left: hole.left, top: hole.top, width: hole.width, height: hole.height }} />
      )}
      {hole && (
        <div className="intro-layer__ring" style={{ left: hole.left, top: hole.top, width: hole.width, height: hole.height, borderRadius: radius }} />
      )}
      <div
        ref={cardRef}
        className="intro-card"
        role="dialog"
        aria-modal="false"
        aria-label={label}
        style={{ left: place.left, top: place.top, visibility: cardSize.width > 0 ? "visible" : "hidden" }}
      >
        {children}
      </div>
    </div>,
    document.body,
  );
}

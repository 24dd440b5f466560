import { useEffect, useLayoutEffect, useRef, useState, type ReactNode, type RefObject } from "react";
import { ModalPortal, isTopmostModal } from "./ModalPortal";
import { ENTRANCE_SETTLED_EVENT } from "./settleEntrance";
import { placePopover, type PopoverPlace, type PopoverPlacement } from "./popoverPlace";

export interface PopoverProps {
  /** The control that opened the popover; it stands next to it. */
  anchor: RefObject<HTMLElement | null>;
  /** Escape, or a press outside the popover. */
  onClose: () => void;
  /** Under the anchor (the default), or beside it when there is room, keeping what lies below in view. */
  placement?: PopoverPlacement;
  className?: string;
  role?: string;
  "aria-label"?: string;
  children: ReactNode;
}

function measure(anchor: HTMLElement, popover: HTMLElement | null, placement: PopoverPlacement): PopoverPlace {
  const size = popover ? { width: popover.offsetWidth, height: popover.scrollHeight } : { width: 0, height: 0 };
  return placePopover(anchor.getBoundingClientRect(), size, { width: window.innerWidth, height: window.innerHeight }, placement);
}

/**
 * A small modal layer beside its anchor, drawn in the body so no scrolling parent clips
 * it; it keeps inside the window and has the modal rules of ModalPortal.
 */
export function Popover({ anchor, onClose, placement = "below", className, children, ...aria }: PopoverProps) {
  const ref = useRef<HTMLDivElement>(null);
  const closeRef = useRef(onClose);
  closeRef.current = onClose;
  const [place, setPlace] = useState<PopoverPlace | null>(() => (anchor.current ? measure(anchor.current, null, placement) : null));

  useLayoutEffect(() => {
    const follow = () => {
      if (!anchor.current) return;
      const next = measure(anchor.current, ref.current, placement);
      setPlace((current) =>
        current && current.left === next.left && current.top === next.top && current.maxHeight === next.maxHeight ? current : next,
      );
    };
    follow();
    // The anchor moves when the window changes, something scrolls, or a dialog ends its entry animation.
    const events = ["resize", "scroll", "animationend", "transitionend", ENTRANCE_SETTLED_EVENT] as const;
    for (const name of events) window.addEventListener(name, follow, true);
    return () => {
      for (const name of events) window.removeEventListener(name, follow, true);
    };
  }, [anchor, placement]);

  useEffect(() => {
    const onPointerDown = (event: PointerEvent) => {
      // Presses inside a layer opened above this one are that layer's business.
      if (!isTopmostModal(ref.current)) return;
      if (event.target instanceof Node && ref.current?.contains(event.target)) return;
      closeRef.current();
    };
    document.addEventListener("pointerdown", onPointerDown, true);
    return () => document.removeEventListener("pointerdown", onPointerDown, true);
  }, []);

  return (
    <ModalPortal
      ref={ref}
      className={className}
      onClose={onClose}
      returnFocusTo={anchor.current}
      style={{ position: "fixed", left: place?.left ?? 0, top: place?.top ?? 0, maxHeight: place?.maxHeight, overflowY: place?.maxHeight === undefined ? undefined : "auto" }}
      {...aria}
    >
      {children}
    </ModalPortal>
  );
}

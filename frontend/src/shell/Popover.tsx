import { useEffect, useLayoutEffect, useRef, useState, type ReactNode, type RefObject } from "react";
import { ModalPortal, isTopmostModal } from "./ModalPortal";
import { placePopover, type PopoverPlace } from "./popoverPlace";

export interface PopoverProps {
  /** The control that opened the popover; it stands next to it. */
  anchor: RefObject<HTMLElement | null>;
  /** Escape, or a press outside the popover. */
  onClose: () => void;
  className?: string;
  role?: string;
  "aria-label"?: string;
  children: ReactNode;
}

function measure(anchor: HTMLElement, popover: HTMLElement | null): PopoverPlace {
  const size = popover ? { width: popover.offsetWidth, height: popover.scrollHeight } : { width: 0, height: 0 };
  return placePopover(anchor.getBoundingClientRect(), size, { width: window.innerWidth, height: window.innerHeight });
}

/**
 * A small modal layer beside its anchor, drawn in the body so no scrolling parent clips
 * it; it keeps inside the window and has the modal rules of ModalPortal.
 */
export function Popover({ anchor, onClose, className, children, ...aria }: PopoverProps) {
  const ref = useRef<HTMLDivElement>(null);
  const closeRef = useRef(onClose);
  closeRef.current = onClose;
  const [place, setPlace] = useState<PopoverPlace | null>(() => (anchor.current ? measure(anchor.current, null) : null));

  useLayoutEffect(() => {
    const follow = () => anchor.current && setPlace(measure(anchor.current, ref.current));
    follow();
    window.addEventListener("resize", follow);
    window.addEventListener("scroll", follow, true);
    return () => {
      window.removeEventListener("resize", follow);
      window.removeEventListener("scroll", follow, true);
    };
  }, [anchor]);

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

export interface AnchorRect {
  left: number;
  right: number;
  top: number;
  bottom: number;
}

export interface Size {
  width: number;
  height: number;
}

export interface PopoverPlace {
  left: number;
  top: number;
  /** Set when the popover fits nowhere whole and has to scroll. */
  maxHeight?: number;
}

/** "below": under its anchor (above when only that fits); "beside": right or left of it when it fits there, else as "below". */
export type PopoverPlacement = "below" | "beside";

const GAP = 6;
const MARGIN = 8;

function beside(anchor: AnchorRect, size: Size, viewport: Size): PopoverPlace | null {
  if (size.height > viewport.height - 2 * MARGIN) return null;
  const top = Math.max(MARGIN, Math.min(anchor.top, viewport.height - size.height - MARGIN));
  if (anchor.right + GAP + size.width <= viewport.width - MARGIN) return { left: anchor.right + GAP, top };
  if (anchor.left - GAP - size.width >= MARGIN) return { left: anchor.left - GAP - size.width, top };
  return null;
}

/**
 * Where a popover of `size` stands in the window: beside its anchor when asked and there is
 * room, else under it, above it when only that fits, else on the roomier side with a height
 * it can scroll in; always inside the window.
 */
export function placePopover(anchor: AnchorRect, size: Size, viewport: Size, placement: PopoverPlacement = "below"): PopoverPlace {
  const side = placement === "beside" ? beside(anchor, size, viewport) : null;
  if (side) return side;
  const left = Math.max(MARGIN, Math.min(anchor.left, viewport.width - size.width - MARGIN));
  const below = viewport.height - anchor.bottom - GAP - MARGIN;
  const above = anchor.top - GAP - MARGIN;
  if (size.height <= below) return { left, top: anchor.bottom + GAP };
  if (size.height <= above) return { left, top: anchor.top - GAP - size.height };
  if (below >= above) return { left, top: anchor.bottom + GAP, maxHeight: Math.max(below, 0) };
  return { left, top: MARGIN, maxHeight: Math.max(above, 0) };
}

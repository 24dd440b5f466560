export interface AnchorRect {
  left: number;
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
  /** Set when the popover fits on neither side and has to scroll. */
  maxHeight?: number;
}

const GAP = 6;
const MARGIN = 8;

/**
 * Where a popover of `size` stands in the window: under its anchor, above it when only
 * that fits, else on the roomier side with a height it can scroll in; always inside
 * the window horizontally.
 */
export function placePopover(anchor: AnchorRect, size: Size, viewport: Size): PopoverPlace {
  const left = Math.max(MARGIN, Math.min(anchor.left, viewport.width - size.width - MARGIN));
  const below = viewport.height - anchor.bottom - GAP - MARGIN;
  const above = anchor.top - GAP - MARGIN;
  if (size.height <= below) return { left, top: anchor.bottom + GAP };
  if (size.height <= above) return { left, top: anchor.top - GAP - size.height };
  if (below >= above) return { left, top: anchor.bottom + GAP, maxHeight: Math.max(below, 0) };
  return { left, top: MARGIN, maxHeight: Math.max(above, 0) };
}

export interface Box {
  left: number;
  top: number;
  width: number;
  height: number;
}

export const CARD_GAP = 18;
export const WINDOW_MARGIN = 16;
export const BOTTOM_OFFSET = 32;

/** The target's box grown by the padding on every side; a box without width or height is no target. */
export function holeAround(target: Box | null, padding: number): Box | null {
  if (!target || target.width <= 0 || target.height <= 0) return null;
  return { left: target.left - padding, top: target.top - padding, width: target.width + 2 * padding, height: target.height + 2 * padding };
}

/**
 * Where the card stands: below the hole when it fits with the margin, else above it, centred on
 * the hole and kept inside the window; otherwise (and without a hole) centred near the bottom.
 */
export function placeCard(hole: Box | null, card: { width: number; height: number }, view: { width: number; height: number }) {
  const centred = { left: Math.max(WINDOW_MARGIN, (view.width - card.width) / 2), top: view.height - BOTTOM_OFFSET - card.height };
  if (!hole) return centred;
  const left = Math.min(Math.max(hole.left + hole.width / 2 - card.width / 2, WINDOW_MARGIN), view.width - WINDOW_MARGIN - card.width);
  const below = hole.top + hole.height + CARD_GAP;
  if (below + card.height + WINDOW_MARGIN <= view.height) return { left, top: below };
  const above = hole.top - CARD_GAP - card.height;
  if (above >= WINDOW_MARGIN) return { left, top: above };
  return centred;
}

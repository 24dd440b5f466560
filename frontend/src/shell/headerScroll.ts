export const HEADER_ARROW_STEP = 280;
const LINE_HEIGHT = 18;

export interface WheelInput {
  scrollLeft: number;
  maxScrollLeft: number;
  stripWidth: number;
  deltaX: number;
  deltaY: number;
  /** 0 pixels, 1 lines, 2 pages (WheelEvent.deltaMode). */
  deltaMode: number;
}

/** The strip's new scroll position for a wheel turn: the larger delta, scaled by mode, clamped. */
export function wheelScrollLeft(input: WheelInput): number {
  const delta = Math.abs(input.deltaX) > Math.abs(input.deltaY) ? input.deltaX : input.deltaY;
  const scale = input.deltaMode === 1 ? LINE_HEIGHT : input.deltaMode === 2 ? input.stripWidth : 1;
  return Math.min(Math.max(input.scrollLeft + delta * scale, 0), Math.max(input.maxScrollLeft, 0));
}

export interface RevealInput {
  scrollLeft: number;
  stripWidth: number;
  /** The entry's left edge and width inside the strip's scrolled content. */
  entryLeft: number;
  entryWidth: number;
  /** Room kept between the entry and the strip's edge. */
  margin: number;
}

/** The strip's scroll position that shows the whole entry, moving as little as possible. */
export function revealScrollLeft({ scrollLeft, stripWidth, entryLeft, entryWidth, margin }: RevealInput): number {
  const start = entryLeft - margin;
  const end = entryLeft + entryWidth + margin;
  if (end - start > stripWidth || start < scrollLeft) return Math.max(start, 0);
  if (end > scrollLeft + stripWidth) return end - stripWidth;
  return scrollLeft;
}

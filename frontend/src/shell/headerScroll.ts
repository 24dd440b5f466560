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

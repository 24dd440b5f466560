/** How long after a drag starts, ends or is canceled a click is taken as part of it. */
export const DRAG_CLICK_GUARD_MS = 180;

export interface ClickGuard {
  /** Call when a drag starts, ends or is canceled. */
  arm(): void;
  /** Whether a click now belongs to the drag and must be ignored. */
  blocks(): boolean;
}

export function createClickGuard(windowMs = DRAG_CLICK_GUARD_MS, now: () => number = Date.now): ClickGuard {
  let until = Number.NEGATIVE_INFINITY;
  return {
    arm: () => {
      until = now() + windowMs;
    },
    blocks: () => now() < until,
  };
}

// A modal's entrance animation ends by the page's clock, not only by drawn frames: the web view
// may draw no frame while nothing changes on the page, and an entrance left half-way would snap
// into place at the next change of focus, moving a button from under a pointer that is pressing it.

/** Longer than any entrance animation of a modal layer or its card. */
export const ENTRANCE_SETTLE_MS = 400;

/**
 * Sent from a modal layer whose entrance was ended by the clock. Ending it that way sends no
 * animationend, so what places itself by the layer (a popover beside a field) listens for this.
 */
export const ENTRANCE_SETTLED_EVENT = "kelvara-entrance-settled";

/** Ends the entrance of a modal layer and of its card at once, in their final state. */
export function settleEntrance(root: HTMLElement): void {
  let settled = false;
  for (const element of [root, ...root.children]) {
    if (!(element instanceof HTMLElement) || typeof element.getAnimations !== "function") continue;
    const finite = element.getAnimations().filter((animation) => Number.isFinite(animation.effect?.getComputedTiming().endTime ?? Number.POSITIVE_INFINITY));
    if (finite.length === 0) continue;
    for (const animation of finite) animation.finish();
    // Dropping the animation makes the element take its resting style now, whether or not a
    // frame is drawn.
    element.style.animation = "none";
    settled = true;
  }
  if (settled) root.dispatchEvent(new Event(ENTRANCE_SETTLED_EVENT, { bubbles: true }));
}

// The first frame: the page draws the header and home (and the onboarding's first step for a
// new user) before the script runs, from markup the build renders with the shell's own
// components; the script then takes the window over without a visible change.

/** The element id of the onboarding's first step as the page draws it. */
export const PRERENDERED_ONBOARDING_ID = "first-frame-onboarding";

/** The attribute (of the document element, or the onboarding's copy) holding when the copy was shown. */
export const SHOWN_AT_ATTRIBUTE = "data-first-frame-at";

/** Marks a part of the page drawn before the script ("frame" or "onboarding") until the script takes it over. */
export const DRAWN_PART_ATTRIBUTE = "data-first-frame";
export type DrawnPart = "frame" | "onboarding";

/** Raised on the document when the script has taken a drawn part over; detail {part, element}. */
export const TAKEN_OVER_EVENT = "kelvara:first-frame-taken-over";
export interface TakenOver {
  part: DrawnPart;
  /** The script's element in the drawn part's place. */
  element: Element;
}

export function announceTakeOver(part: DrawnPart, element: Element | null): void {
  if (element) document.dispatchEvent(new CustomEvent<TakenOver>(TAKEN_OVER_EVENT, { detail: { part, element } }));
}

/**
 * The entrance animations of `element`, which takes over a copy the page drew at `shownAt`
 * (performance.now() time), go on from where the copy's had got to instead of starting again.
 */
export function continueAnimations(element: Element | null, shownAt: string | null): void {
  const since = Number(shownAt);
  if (!element || shownAt === null || !Number.isFinite(since)) return;
  const elapsed = Math.max(0, performance.now() - since);
  for (const animation of element.getAnimations?.({ subtree: true }) ?? []) animation.currentTime = elapsed;
}

/**
 * Called once by the view that takes over the page's first frame: its animations go on from
 * where the drawn frame's had got to. Later shows of the view animate as usual.
 */
export function takeOverFirstFrame(element: Element | null): void {
  const root = document.documentElement;
  const shownAt = root.getAttribute(SHOWN_AT_ATTRIBUTE);
  if (shownAt === null) return;
  root.removeAttribute(SHOWN_AT_ATTRIBUTE);
  continueAnimations(element, shownAt);
  announceTakeOver("frame", document.getElementById("root")?.firstElementChild ?? null);
}

// Keyboard focus inside a layer: which elements Tab stops at, in document order.
const CANDIDATES =
  'a[href], area[href], button, input, select, textarea, iframe, summary, [tabindex], [contenteditable]:not([contenteditable="false"])';

function isTabStop(element: HTMLElement, root: HTMLElement): boolean {
  if (element.matches(":disabled")) return false;
  const tabindex = element.getAttribute("tabindex");
  if (tabindex !== null && Number(tabindex) < 0) return false;
  if (element instanceof HTMLInputElement) {
    if (element.type === "hidden") return false;
    // A radio group is one stop: its checked radio when it has one.
    if (element.type === "radio" && !element.checked && element.name) {
      const group = Array.from(root.querySelectorAll<HTMLInputElement>('input[type="radio"]')).filter((radio) => radio.name === element.name);
      if (group.some((radio) => radio.checked)) return false;
      if (group[0] !== element) return false;
    }
  }
  if (element.closest("[inert], [hidden]")) return false;
  if (typeof element.checkVisibility === "function" && !element.checkVisibility({ visibilityProperty: true })) return false;
  return true;
}

/** The elements inside `root` that Tab stops at, in document order. */
export function tabStops(root: HTMLElement): HTMLElement[] {
  return Array.from(root.querySelectorAll<HTMLElement>(CANDIDATES)).filter((element) => isTabStop(element, root));
}

/**
 * Where Tab (direction 1) or Shift+Tab (-1) goes from `active`, wrapping around the tab
 * stops of `roots` taken one root after the other.
 */
export function nextTabStop(roots: HTMLElement | readonly HTMLElement[], active: Element | null, direction: 1 | -1): HTMLElement | null {
  const layers: readonly HTMLElement[] = roots instanceof HTMLElement ? [roots] : roots;
  const stops = layers.flatMap((root) => tabStops(root));
  if (stops.length === 0) return null;
  const holder = active ? layers.find((root) => root.contains(active)) : undefined;
  if (!active || !holder) return direction > 0 ? stops[0] : stops[stops.length - 1];
  const index = stops.indexOf(active as HTMLElement);
  if (index >= 0) return stops[(index + direction + stops.length) % stops.length];
  const own = tabStops(holder);
  if (direction > 0) return own.find((stop) => active.compareDocumentPosition(stop) & Node.DOCUMENT_POSITION_FOLLOWING) ?? stops[0];
  return [...own].reverse().find((stop) => active.compareDocumentPosition(stop) & Node.DOCUMENT_POSITION_PRECEDING) ?? stops[stops.length - 1];
}

/** Moves focus into `root`: to its element marked data-autofocus, else its first tab stop, else itself. */
export function focusFirst(root: HTMLElement): void {
  const target = root.querySelector<HTMLElement>("[data-autofocus]") ?? tabStops(root)[0];
  if (target) {
    target.focus({ preventScroll: true });
    return;
  }
  if (!root.hasAttribute("tabindex")) root.tabIndex = -1;
  root.focus({ preventScroll: true });
}

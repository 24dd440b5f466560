import { useCallback, useEffect, useLayoutEffect, useRef, useState, useSyncExternalStore, type HTMLAttributes, type Ref } from "react";
import { createPortal } from "react-dom";
import { focusFirst, nextTabStop } from "./focus";
import { ENTRANCE_SETTLE_MS, settleEntrance } from "./settleEntrance";

const DEFAULT_MODAL_Z_INDEX = 60;

interface OpenModal {
  element: HTMLElement;
  close: { current: (() => void) | undefined };
}

/** Open modals, oldest first; the last one is the topmost. */
const stack: OpenModal[] = [];
/** Body children this module made inert (others may have been inert already). */
const madeInert = new Set<Element>();
let bodyOverflowBefore = "";
let bodyObserver: MutationObserver | null = null;
/** Told whenever the first modal opens or the last one closes. */
const openListeners = new Set<() => void>();

/**
 * Marks a body child that stays usable above open modals (the shell's error layer): it is
 * never made inert, and Tab moves from the topmost modal on into it.
 */
export const ABOVE_MODALS_ATTRIBUTE = "data-above-modals";

const layersAboveModals = () => Array.from(document.body.querySelectorAll<HTMLElement>(`:scope > [${ABOVE_MODALS_ATTRIBUTE}]`));

function subscribeOpen(listener: () => void): () => void {
  openListeners.add(listener);
  return () => openListeners.delete(listener);
}

/** Whether at least one modal is open; re-renders when that changes. */
export function useModalOpen(): boolean {
  return useSyncExternalStore(subscribeOpen, () => stack.length > 0);
}

/** Moves focus into the topmost open modal, if any. */
export function focusTopmostModal(): void {
  const top = stack.at(-1);
  if (top) focusFirst(top.element);
}

function zIndexOf(element: HTMLElement): number | null {
  const value = Number.parseInt(element.style.zIndex || getComputedStyle(element).zIndex, 10);
  return Number.isFinite(value) ? value : null;
}

function scrollsInDirection(element: HTMLElement, deltaX: number, deltaY: number): boolean {
  const style = getComputedStyle(element);
  const scrollableY = /(auto|scroll|overlay)/.test(style.overflowY) && element.scrollHeight > element.clientHeight;
  const scrollableX = /(auto|scroll|overlay)/.test(style.overflowX) && element.scrollWidth > element.clientWidth;
  if (deltaY < 0 && scrollableY && element.scrollTop > 0) return true;
  if (deltaY > 0 && scrollableY && element.scrollTop + element.clientHeight < element.scrollHeight - 1) return true;
  if (deltaX < 0 && scrollableX && element.scrollLeft > 0) return true;
  if (deltaX > 0 && scrollableX && element.scrollLeft + element.clientWidth < element.scrollWidth - 1) return true;
  return false;
}

const isModalRoot = (node: Element) => stack.some((modal) => modal.element === node);

/** Whether `element` is the root of the topmost open modal. */
export const isTopmostModal = (element: Element | null) => element !== null && stack.at(-1)?.element === element;

/** Wheel scrolling behind open modals is swallowed; scrollable parts of a modal still scroll. */
function guardWheel(event: WheelEvent): void {
  if (event.ctrlKey) return;
  let node = event.target instanceof Element ? event.target : null;
  while (node instanceof HTMLElement) {
    if (scrollsInDirection(node, event.deltaX, event.deltaY)) return;
    if (isModalRoot(node)) break;
    node = node.parentElement;
  }
  event.preventDefault();
}

/** Everything in the body except the topmost modal is inert while a modal is open. */
function updateInert(): void {
  const top = stack.at(-1)?.element;
  for (const child of Array.from(document.body.children)) {
    const wanted = top !== undefined && child !== top && !child.hasAttribute(ABOVE_MODALS_ATTRIBUTE);
    if (wanted && !child.hasAttribute("inert")) {
      child.setAttribute("inert", "");
      madeInert.add(child);
    } else if (!wanted && madeInert.has(child)) {
      child.removeAttribute("inert");
      madeInert.delete(child);
    }
  }
  if (!top) {
    for (const element of madeInert) element.removeAttribute("inert");
    madeInert.clear();
  }
}

/** Escape closes the topmost modal unless something inside handled it; Tab cycles within it. */
function onKeyDown(event: KeyboardEvent): void {
  const top = stack.at(-1);
  if (!top) return;
  if (event.key === "Escape") {
    if (event.defaultPrevented || event.isComposing || !top.close.current) return;
    event.preventDefault();
    top.close.current();
    return;
  }
  if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey) return;
  event.preventDefault();
  const next = nextTabStop([top.element, ...layersAboveModals()], document.activeElement, event.shiftKey ? -1 : 1);
  if (next) next.focus();
  else focusFirst(top.element);
}

function register(modal: OpenModal): void {
  if (stack.length === 0) {
    bodyOverflowBefore = document.body.style.overflow;
    document.body.style.overflow = "hidden";
    document.addEventListener("wheel", guardWheel, { passive: false });
    document.addEventListener("keydown", onKeyDown);
    bodyObserver = new MutationObserver(updateInert);
    bodyObserver.observe(document.body, { childList: true });
  }
  stack.push(modal);
  updateInert();
  if (stack.length === 1) for (const listener of openListeners) listener();
}

function unregister(modal: OpenModal): void {
  const index = stack.indexOf(modal);
  if (index >= 0) stack.splice(index, 1);
  if (stack.length === 0) {
    document.body.style.overflow = bodyOverflowBefore;
    document.removeEventListener("wheel", guardWheel);
    document.removeEventListener("keydown", onKeyDown);
    bodyObserver?.disconnect();
    bodyObserver = null;
  }
  updateInert();
  if (stack.length === 0) for (const listener of openListeners) listener();
}

export interface ModalPortalProps extends HTMLAttributes<HTMLDivElement> {
  /** Called by Escape while this is the topmost modal; without it Escape does nothing. */
  onClose?: () => void;
  /** Gets focus back on closing; by default the element that had focus when this opened. */
  returnFocusTo?: HTMLElement | null;
  ref?: Ref<HTMLDivElement>;
}

function assignRef<T>(ref: Ref<T> | undefined, value: T | null): void {
  if (typeof ref === "function") ref(value);
  else if (ref) ref.current = value;
}

/**
 * A modal layer rendered into the body, stacked above every modal already open. While it
 * is the topmost, focus stays inside it (it moves in on open: to the element marked
 * data-autofocus, else the first one that takes focus), Tab cycles within it, Escape calls
 * onClose and the rest of the page is inert; closing gives focus back to the control that
 * had it before.
 */
export function ModalPortal({ onClose, returnFocusTo, ref: outerRef, ...props }: ModalPortalProps) {
  const ref = useRef<HTMLDivElement>(null);
  const close = useRef(onClose);
  close.current = onClose;
  const returnTarget = useRef(returnFocusTo);
  returnTarget.current = returnFocusTo;
  // Read while rendering: by the time effects run, a field inside may already have focus.
  const [openerAtRender] = useState(() => document.activeElement);
  const setRef = useCallback(
    (element: HTMLDivElement | null) => {
      ref.current = element;
      assignRef(outerRef, element);
    },
    [outerRef],
  );

  useLayoutEffect(() => {
    const element = ref.current;
    if (!element) return undefined;
    let zIndex = zIndexOf(element) ?? DEFAULT_MODAL_Z_INDEX;
    for (const other of stack) zIndex = Math.max(zIndex, (zIndexOf(other.element) ?? DEFAULT_MODAL_Z_INDEX) + 1);
    element.style.zIndex = String(zIndex);
    // An opener that left the page with a closing modal hands over to where that modal put focus.
    const opener = returnTarget.current ?? (openerAtRender?.isConnected ? openerAtRender : document.activeElement);
    const modal: OpenModal = { element, close };
    register(modal);
    if (!element.contains(document.activeElement)) focusFirst(element);
    return () => {
      const active = document.activeElement;
      const hadFocus = element.contains(active) || active === document.body || active === null;
      // Back from a modal used with the keyboard, the opener shows its focus ring too.
      const focusVisible = active?.matches(":focus-visible") ?? false;
      unregister(modal);
      if (hadFocus && opener instanceof HTMLElement && opener.isConnected && !opener.closest("[inert]")) opener.focus({ preventScroll: true, focusVisible });
    };
  }, [openerAtRender]);

  useEffect(() => {
    const element = ref.current;
    if (!element) return undefined;
    const timer = window.setTimeout(() => settleEntrance(element), ENTRANCE_SETTLE_MS);
    return () => window.clearTimeout(timer);
  }, []);

  return createPortal(
<div {...props} data-modal-root="" ref={setRef} />,
    document.body,
  );
}

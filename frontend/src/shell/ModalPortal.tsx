import { useLayoutEffect, useRef, type HTMLAttributes } from "react";
import { createPortal } from "react-dom";

const DEFAULT_MODAL_Z_INDEX = 60;
const openModals = new Set<HTMLElement>();
let bodyOverflowBefore = "";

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

/** Wheel scrolling behind open modals is swallowed; scrollable parts of a modal still scroll. */
function guardWheel(event: WheelEvent): void {
  if (event.ctrlKey) return;
  let node = event.target instanceof Element ? event.target : null;
  while (node instanceof HTMLElement) {
    if (scrollsInDirection(node, event.deltaX, event.deltaY)) return;
    if (openModals.has(node)) break;
    node = node.parentElement;
  }
  event.preventDefault();
}

/** A modal layer rendered into the body, stacked above every modal already open. */
export function ModalPortal(props: HTMLAttributes<HTMLDivElement>) {
  const ref = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    const element = ref.current;
    if (!element) return undefined;
    let zIndex = zIndexOf(element) ?? DEFAULT_MODAL_Z_INDEX;
    for (const other of openModals) zIndex = Math.max(zIndex, (zIndexOf(other) ?? DEFAULT_MODAL_Z_INDEX) + 1);
    element.style.zIndex = String(zIndex);
    if (openModals.size === 0) {
      bodyOverflowBefore = document.body.style.overflow;
      document.body.style.overflow = "hidden";
      document.addEventListener("wheel", guardWheel, { passive: false });
    }
    openModals.add(element);
    return () => {
      openModals.delete(element);
      if (openModals.size === 0) {
        document.body.style.overflow = bodyOverflowBefore;
        document.removeEventListener("wheel", guardWheel);
      }
    };
  }, []);
  return createPortal(<div {...props} data-modal-root="" ref={ref} />, document.body);
}

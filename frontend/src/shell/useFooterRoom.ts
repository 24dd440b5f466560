import { useEffect, type RefObject } from "react";

export const FOOTER_ROOM_PROPERTY = "--app-footer-room";

/**
 * Keeps `--app-footer-room` on `page` at the height the fixed footer stack covers at the
 * window's bottom edge (update banner, sync state, mini footer), so the end of a page can
 * scroll clear of it.
 */
export function useFooterRoom(page: RefObject<HTMLElement | null>, stack: RefObject<HTMLElement | null>): void {
  useEffect(() => {
    const pageElement = page.current;
    const stackElement = stack.current;
    if (!pageElement || !stackElement) return;
    const measure = () => {
      const room = Math.max(0, Math.ceil(window.innerHeight - stackElement.getBoundingClientRect().top));
      pageElement.style.setProperty(FOOTER_ROOM_PROPERTY, `${room}px`);
    };
    // Size changes, and the changes of content that cause them where size reports lag.
    const resized = typeof ResizeObserver === "function" ? new ResizeObserver(measure) : null;
    resized?.observe(stackElement);
    const changed = new MutationObserver(measure);
    changed.observe(stackElement, { childList: true, subtree: true, characterData: true, attributes: true });
    window.addEventListener("resize", measure);
    measure();
    return () => {
      resized?.disconnect();
      changed.disconnect();
      window.removeEventListener("resize", measure);
    };
  }, [page, stack]);
}

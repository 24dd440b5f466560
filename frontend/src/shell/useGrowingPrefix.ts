import { useEffect, useRef, useState } from "react";

/**
 * The first `pageSize` items of a long list, growing by as many each time the marker element
 * after them comes near view. `scroller` names what scrolls the list: its parent element, or the
 * page.
 */
export function useGrowingPrefix(total: number, pageSize: number, scroller: "parent" | "page" = "parent") {
  const [limit, setLimit] = useState(pageSize);
  const endRef = useRef<HTMLDivElement>(null);
  const more = limit < total;
  useEffect(() => {
    const end = endRef.current;
    if (!more || !end || typeof IntersectionObserver === "undefined") return undefined;
    const observer = new IntersectionObserver(
      (entries) => {
        if (entries.some((entry) => entry.isIntersecting)) setLimit((current) => current + pageSize);
      },
      { root: scroller === "parent" ? end.parentElement : null, rootMargin: "400px 0px" },
    );
    observer.observe(end);
    return () => observer.disconnect();
  }, [more, limit, pageSize, scroller]);
  return { limit, endRef, more };
}

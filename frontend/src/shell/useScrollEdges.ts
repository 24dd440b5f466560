import { useEffect, useLayoutEffect, useRef, useState, type RefObject } from "react";

export interface ScrollEdges {
  /** Nothing more to scroll towards the start (left). */
  atStart: boolean;
  /** Nothing more to scroll towards the end (right). */
  atEnd: boolean;
}

const NO_SCROLL: ScrollEdges = { atStart: true, atEnd: true };

export function scrollEdgesOf(element: { scrollLeft: number; clientWidth: number; scrollWidth: number }): ScrollEdges {
  return { atStart: element.scrollLeft <= 0, atEnd: element.scrollLeft + element.clientWidth >= element.scrollWidth - 1 };
}

/** Whether a horizontally scrolling element can still scroll left or right; follows scrolling, resizing and new content. */
export function useScrollEdges(ref: RefObject<HTMLElement | null>): ScrollEdges {
  const [edges, setEdges] = useState<ScrollEdges>(NO_SCROLL);
  const attached = useRef<{ element: HTMLElement; detach: () => void } | null>(null);

  // After every render: the element or its content may have changed.
  useLayoutEffect(() => {
    const measure = () => {
      const next = ref.current ? scrollEdgesOf(ref.current) : NO_SCROLL;
      setEdges((current) => (current.atStart === next.atStart && current.atEnd === next.atEnd ? current : next));
    };
    const element = ref.current;
    if (attached.current?.element !== element) {
      attached.current?.detach();
      attached.current = null;
      if (element) {
        element.addEventListener("scroll", measure, { passive: true });
        const observer = typeof ResizeObserver === "function" ? new ResizeObserver(measure) : null;
        observer?.observe(element);
        attached.current = {
          element,
          detach: () => {
            element.removeEventListener("scroll", measure);
            observer?.disconnect();
          },
        };
      }
    }
    measure();
  });

  useEffect(() => () => attached.current?.detach(), []);
  return edges;
}

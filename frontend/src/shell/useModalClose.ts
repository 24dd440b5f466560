import { useEffect, useRef, type KeyboardEvent, type MouseEvent } from "react";

/**
 * The closing rules of a modal window: Escape, or a press that starts and ends on the
 * backdrop (a drag out of the window does not close it). Focus moves into the window
 * when it opens and back to the opener when it closes.
 */
export function useModalClose<T extends HTMLElement>(onClose: () => void) {
  const windowRef = useRef<T>(null);
  const pressedOnBackdrop = useRef(false);

  useEffect(() => {
    const opener = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    windowRef.current?.focus();
    return () => opener?.focus();
  }, []);

  const backdropProps = {
    onMouseDown: (event: MouseEvent) => {
      pressedOnBackdrop.current = event.target === event.currentTarget;
    },
    onClick: (event: MouseEvent) => {
      if (pressedOnBackdrop.current && event.target === event.currentTarget) onClose();
      pressedOnBackdrop.current = false;
    },
    onKeyDown: (event: KeyboardEvent) => {
      if (event.key === "Escape" && !event.defaultPrevented) {
        event.preventDefault();
        onClose();
      }
    },
  };
  return { windowRef, backdropProps };
}

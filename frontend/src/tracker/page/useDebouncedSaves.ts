import { useCallback, useEffect, useRef } from "react";

export const AUTOSAVE_DELAY_MS = 320;

/**
 * Saves that wait for a pause: each key keeps one timer, restarted by every change.
 * Saves still waiting when the page closes run at once, so no typed change is lost.
 */
export function useDebouncedSaves(delay = AUTOSAVE_DELAY_MS) {
  const pending = useRef(new Map<string, { timer: ReturnType<typeof setTimeout>; run: () => void }>());

  const schedule = useCallback(
    (key: string, run: () => void) => {
      const waiting = pending.current;
      const before = waiting.get(key);
      if (before) clearTimeout(before.timer);
      const timer = setTimeout(() => {
        waiting.delete(key);
        run();
      }, delay);
      waiting.set(key, { timer, run });
    },
    [delay],
  );

  useEffect(() => {
    const waiting = pending.current;
    return () => {
      for (const { timer, run } of waiting.values()) {
        clearTimeout(timer);
        run();
      }
      waiting.clear();
    };
  }, []);

  return schedule;
}

import { useEffect, useRef } from "react";
import { onWindowReturn } from "./windowReturn";

/** Milliseconds until the next local day at 00:00:01 (built from calendar fields, so DST-safe). */
export function msUntilNextDayChange(now: Date): number {
  const next = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1, 0, 0, 1);
  return Math.max(0, next.getTime() - now.getTime());
}

/**
 * Calls `onDayChange` just after every local midnight, and whenever the window regains
 * focus or the page becomes visible again (the timer is re-armed then, as it may have
 * slept with the computer).
 */
export function useDayChange(onDayChange: () => void): void {
  const callback = useRef(onDayChange);
  callback.current = onDayChange;
  useEffect(() => {
    let timer: ReturnType<typeof setTimeout> | undefined;
    const arm = () => {
      clearTimeout(timer);
      timer = setTimeout(() => {
        callback.current();
        arm();
      }, msUntilNextDayChange(new Date()));
    };
    arm();
    const stopListening = onWindowReturn(() => {
      arm();
      callback.current();
    });
    return () => {
      clearTimeout(timer);
      stopListening();
    };
  }, []);
}

import { useEffect, useRef } from "react";

/**
 * Calls `tick` every `intervalMs` while `active`; a tick does not start while the previous
 * one still runs, and failures are left to the next tick.
 */
export function usePolling(tick: () => Promise<unknown>, intervalMs: number, active: boolean): void {
  const latest = useRef(tick);
  latest.current = tick;
  useEffect(() => {
    if (!active) return undefined;
    let running = false;
    const timer = window.setInterval(() => {
      if (running) return;
      running = true;
      latest
        .current()
        .catch(() => undefined)
        .finally(() => {
          running = false;
        });
    }, intervalMs);
    return () => window.clearInterval(timer);
  }, [intervalMs, active]);
}

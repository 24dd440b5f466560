// Step timers: each counts down once per second on its own; all stop when the page closes.
import { useCallback, useEffect, useState } from "react";

export interface RunningTimer {
  length: number;
  remaining: number;
}

export function timerProgress(timer: RunningTimer): number {
  if (timer.length <= 0) return 0;
  return Math.min(100, Math.max(0, ((timer.length - timer.remaining) / timer.length) * 100));
}

/** One tick: a timer with a second or less left stops. */
export function tickTimers(timers: ReadonlyMap<string, RunningTimer>): Map<string, RunningTimer> {
  const next = new Map<string, RunningTimer>();
  for (const [key, timer] of timers) if (timer.remaining > 1) next.set(key, { ...timer, remaining: timer.remaining - 1 });
  return next;
}

export function useStepTimers() {
  const [timers, setTimers] = useState<ReadonlyMap<string, RunningTimer>>(new Map());
  const running = timers.size > 0;
  useEffect(() => {
    if (!running) return undefined;
    const interval = window.setInterval(() => setTimers((current) => tickTimers(current)), 1000);
    return () => window.clearInterval(interval);
  }, [running]);
  const start = useCallback((key: string, seconds: number) => setTimers((current) => new Map(current).set(key, { length: seconds, remaining: seconds })), []);
  const stop = useCallback(
    (key: string) =>
      setTimers((current) => {
        const next = new Map(current);
        next.delete(key);
        return next;
      }),
    [],
  );
  return { timers, start, stop };
}

import { preloadView } from "./lazyView";
import type { ShellModule } from "./moduleTypes";

/** Loads of the modules' code made ahead of time: each module's view and settings sections. */
export function moduleCodeLoads(modules: readonly ShellModule[]): Array<() => Promise<unknown>> {
  return modules
    .flatMap((module) => [module.View, ...(module.settingsSections ?? []).map((section) => section.View)])
    .filter((view) => typeof (view as { preload?: unknown } | undefined)?.preload === "function")
    .map((view) => () => preloadView(view));
}

/** Calls `run` in the next idle period of the window; the result cancels it. */
export type IdleScheduler = (run: () => void) => () => void;

const IDLE_TIMEOUT_MS = 3000;
const NO_IDLE_CALLBACK_DELAY_MS = 200;

export const whenIdle: IdleScheduler = (run) => {
  if (typeof window.requestIdleCallback === "function") {
    const handle = window.requestIdleCallback(run, { timeout: IDLE_TIMEOUT_MS });
    return () => window.cancelIdleCallback(handle);
  }
  const handle = window.setTimeout(run, NO_IDLE_CALLBACK_DELAY_MS);
  return () => window.clearTimeout(handle);
};

/**
 * Runs the tasks one after another, each starting in an idle period of its own, so the
 * loads never hold up what the user does. A failed task is logged and the next one runs.
 * The result stops what has not started yet.
 */
export function runWhenIdle(tasks: ReadonlyArray<() => Promise<unknown>>, schedule: IdleScheduler = whenIdle): () => void {
  let stopped = false;
  let cancel = () => {};
  const step = (index: number) => {
    if (stopped || index >= tasks.length) return;
    cancel = schedule(() => {
      tasks[index]()
        .catch((error: unknown) => console.warn("Loading ahead of time failed", error))
        .finally(() => step(index + 1));
    });
  };
  step(0);
  return () => {
    stopped = true;
    cancel();
  };
}

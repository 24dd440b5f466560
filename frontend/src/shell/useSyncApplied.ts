import { useEffect, useRef } from "react";
import { SYNC_APPLIED_EVENT, type SyncModuleId } from "./syncRequests";
import { syncAppliedModules } from "./loaders";

/**
 * Calls `onApplied` with the modules of every applied pull, for a view that keeps records of
 * its own besides the shell's loaders.
 */
export function useSyncApplied(onApplied: (modules: readonly SyncModuleId[]) => void): void {
  const handler = useRef(onApplied);
  handler.current = onApplied;
  useEffect(() => {
    const listener = (event: Event) => {
      const modules = syncAppliedModules((event as CustomEvent<unknown>).detail);
      if (modules.length > 0) handler.current(modules);
    };
    window.addEventListener(SYNC_APPLIED_EVENT, listener);
    return () => window.removeEventListener(SYNC_APPLIED_EVENT, listener);
  }, []);
}

import { useEffect, useRef } from "react";

// Forms on a page (not in a dialog) that hold unsaved changes: the shell asks before it shows
// another section, which would unmount them.
const guards = new Set<{ current: () => boolean }>();

/** Registers a page form's check for unsaved changes while it is mounted. */
export function useLeaveGuard(hasChanges: () => boolean): void {
  const check = useRef(hasChanges);
  check.current = hasChanges;
  useEffect(() => {
    guards.add(check);
    return () => {
      guards.delete(check);
    };
  }, []);
}

/** Whether a mounted page form holds changes that leaving would lose. */
export function hasUnsavedWork(): boolean {
  return [...guards].some((guard) => guard.current());
}

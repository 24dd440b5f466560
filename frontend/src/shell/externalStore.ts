// A module's records while the program runs, kept outside React: loaders write them,
// views read them with `use()` and re-render on every change.
import { useSyncExternalStore } from "react";

export interface ExternalStore<T> {
  get: () => T;
  /** Replaces part of the state (or what a function of the current state returns). */
  update: (patch: Partial<T> | ((state: T) => Partial<T>)) => void;
  use: () => T;
}

export function createExternalStore<T extends object>(initial: () => T): ExternalStore<T> {
  let state: T | null = null;
  const listeners = new Set<() => void>();
  const get = () => (state ??= initial());
  const subscribe = (listener: () => void) => {
    listeners.add(listener);
    return () => listeners.delete(listener);
  };
  return {
    get,
    update(patch) {
      const base = get();
      state = { ...base, ...(typeof patch === "function" ? patch(base) : patch) };
      for (const listener of listeners) listener();
    },
    use: function useStore() {
      return useSyncExternalStore(subscribe, get, get);
    },
  };
}

// A module's loaded records while the program runs: loaders replace them, views read them.
import { useSyncExternalStore } from "react";

export interface RecordStore<S> {
  get: () => S;
  set: (patch: Partial<S> | ((state: S) => Partial<S>)) => void;
  use: () => S;
  subscribe: (listener: () => void) => () => void;
}

export function createRecordStore<S extends object>(initial: S): RecordStore<S> {
  let state = initial;
  const listeners = new Set<() => void>();
  const subscribe = (listener: () => void) => {
    listeners.add(listener);
    return () => void listeners.delete(listener);
  };
  const get = () => state;
  return {
    get,
    set: (patch) => {
      state = { ...state, ...(typeof patch === "function" ? patch(state) : patch) };
      for (const listener of listeners) listener();
    },
    use: () => useSyncExternalStore(subscribe, get, get),
    subscribe,
  };
}

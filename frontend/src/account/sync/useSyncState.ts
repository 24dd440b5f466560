import { useSyncExternalStore } from "react";
import { getSyncState, onSyncStateChange, type SyncState } from "./syncState";

/** The sync state, followed as it changes. */
export function useSyncState(): SyncState {
  return useSyncExternalStore(onSyncStateChange, getSyncState);
}

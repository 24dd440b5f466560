// Requested syncs run every 120 seconds, when the page becomes visible again and when the
// computer is back online.
import { clearSyncUpdateRequest, isSyncUpdateRequested } from "../../shell/syncRequests";
import { isSyncPausedForTwoFactor } from "./deviceTrust";
import { runSync } from "./engine/runSync";
import { setSyncState } from "./syncState";

export const SYNC_FLUSH_INTERVAL_MS = 120_000;

export async function flushRequestedSync(): Promise<void> {
  if (isSyncPausedForTwoFactor()) {
    clearSyncUpdateRequest();
    setSyncState({ updateRequested: false });
    return;
  }
  const requested = isSyncUpdateRequested();
  setSyncState({ updateRequested: requested });
  if (requested) await runSync();
}

/** Starts the three triggers; returns the function that stops them. */
export function initSyncTriggers(): () => void {
  const flush = () => void flushRequestedSync();
  const onVisible = () => {
    if (document.visibilityState === "visible") flush();
  };
  const timer = setInterval(flush, SYNC_FLUSH_INTERVAL_MS);
  document.addEventListener("visibilitychange", onVisible);
  window.addEventListener("online", flush);
  return () => {
    clearInterval(timer);
    document.removeEventListener("visibilitychange", onVisible);
    window.removeEventListener("online", flush);
  };
}

// Sync following the signed-in account: started when the device is set up and trusted,
// stopped on sign-out; one set of triggers at a time; the pending device-approval request.
import { getValidAccessToken } from "../session";
import { createApprovalApi, type Approval } from "./approval/approvalApi";
import { ensureSyncDeviceTrusted, isSyncConfigured } from "./deviceTrust";
import { runSync } from "./engine/runSync";
import { loadEnabledModules } from "./modules";
import { getSyncState, onSyncStateChange, primeSyncWithAccountToken, setSyncState } from "./syncState";
import { initSyncTriggers } from "./triggers";

let stopTriggers: (() => void) | null = null;

/** Replaces any earlier triggers by new ones. */
export function restartSyncTriggers(): void {
  stopTriggers?.();
  stopTriggers = initSyncTriggers();
}

export function stopSyncTriggers(): void {
  stopTriggers?.();
  stopTriggers = null;
}

/** The account's token for the sync engine's own cache. */
export function handTokenToSync(accessToken: string): void {
  primeSyncWithAccountToken(accessToken);
}

/**
 * Starts sync for the signed-in account when this device is set up and trusted: the switches
 * with status "ok", one run, and the triggers. True when it started.
 */
export async function startSyncForSession(accessToken: string): Promise<boolean> {
  if (!(await isSyncConfigured())) return false;
  if (!(await ensureSyncDeviceTrusted(accessToken))) return false;
  setSyncState({ modulesEnabled: loadEnabledModules(), status: "ok" });
  restartSyncTriggers();
  void runSync();
  return true;
}

/** Nobody is signed in: no triggers, sync off without an error. */
export function stopSyncForSignOut(): void {
  stopSyncTriggers();
  setSyncState({ status: "disabled", lastError: null });
}

/** Sync runs on this device (set up, not signed out or paused): only then does it answer other devices' requests. */
export const isSyncActive = () => getSyncState().status !== "disabled";

/** Calls `listener` whenever sync starts or stops running here; returns the function that stops listening. */
export function onSyncActiveChange(listener: (active: boolean) => void): () => void {
  let last = isSyncActive();
  return onSyncStateChange(() => {
    const active = isSyncActive();
    if (active === last) return;
    last = active;
    listener(active);
  });
}

const approvals = createApprovalApi(getValidAccessToken);

/** Another device's request waiting for this one (protocol 2 when this device holds the key); none on any failure. */
export async function pendingApproval(): Promise<Approval | null> {
  try {
    return await approvals.pending(getSyncState().keyState?.kind === "keyed");
  } catch {
    return null;
  }
}

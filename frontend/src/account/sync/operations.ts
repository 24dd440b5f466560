// Starting over: forgetting the checkpoint, deleting the service's data, recovering with a new
// key, and signing this device out of sync.
import { KEYCHAIN_KEYS, keychainDelete, keychainGet } from "../keychain";
import { syncServerRequest } from "../serverRequest";
import { clearSyncUpdateRequest, loadEnabledModules, SYNC_MODULES, type SyncModuleId } from "../../shell/syncRequests";
import { openRepositoryDatabase } from "../../data";
import { createSyncKeyManager } from "./keys/createKeyManager";
import { importAesKey } from "./keys/keyMaterial";
import { forgetProtocol1Key } from "./keys/protocol1Cache";
import { SYNC_KEY_STORE } from "./keys/dataKeyRecord";
import { ensureSyncDeviceTrusted } from "./deviceTrust";
import { cutoffDate } from "./engine/cutoff";
import { emptyCounters, pullChanges, type ModuleCounters } from "./engine/pull";
import { dispatchSyncApplied, runSync } from "./engine/runSync";
import { beginSyncOperation, endSyncOperation } from "./runLock";
import { handleSyncServerError, syncErrorMessage } from "./syncErrors";
import { SESSION_EXPIRED_MESSAGE, SYNC_DEVICE_NOT_TRUSTED_MESSAGE } from "./syncMessages";
import { readStoredText, removeStored, SYNC_KEYS } from "./syncStorage";
import { ensureAccessToken, getSyncState, setAccessToken, setSyncState } from "./syncState";

/** The next run is a full one. */
export function resetSyncCheckpoint(): void {
  removeStored(SYNC_KEYS.lastSyncAt);
  removeStored(SYNC_KEYS.pushCheckpoint);
  clearSyncUpdateRequest();
  setSyncState({ lastSyncAt: null, updateRequested: false });
}

export async function deleteServerSyncData(): Promise<void> {
  if (!beginSyncOperation()) throw new Error("Sync in corso");
  setSyncState({ status: "syncing" });
  try {
    const accessToken = await ensureAccessToken();
    if (!accessToken) throw new Error(SESSION_EXPIRED_MESSAGE);
    if (!(await ensureSyncDeviceTrusted(accessToken))) throw new Error(SYNC_DEVICE_NOT_TRUSTED_MESSAGE);
    await syncServerRequest("DELETE", "/sync/data", { accessToken });
    resetSyncCheckpoint();
    setSyncState({ status: "ok" });
  } catch (error) {
    handleSyncServerError(error);
    const message = syncErrorMessage(error);
    setSyncState({ status: "error", lastError: message });
    throw new Error(message, { cause: error });
  } finally {
    endSyncOperation();
  }
}

/**
 * Starts again with a new data key after the old one was lost or exposed: what the old key
 * still reads is pulled in first, then the key is replaced and every local row uploaded again.
 */
export async function recoverAndResetSync(): Promise<boolean> {
  const accessToken = await ensureAccessToken();
  const accountId = readStoredText(SYNC_KEYS.accountId);
  if (!accessToken || !accountId) {
    setSyncState({ status: "error", lastError: SESSION_EXPIRED_MESSAGE });
    return false;
  }
  if (!beginSyncOperation()) return false;
  setSyncState({ status: "syncing" });
  const changed = new Set<SyncModuleId>();
  try {
    const manager = createSyncKeyManager(accountId, () => Promise.resolve(accessToken));
    const local = await manager.localKey().catch(() => null);
    if (local) {
      const switches = loadEnabledModules();
      const targets = SYNC_MODULES.filter((id) => switches[id]);
      const counters: Record<string, ModuleCounters> = Object.fromEntries(targets.map((id) => [id, emptyCounters()]));
      await pullChanges({
        database: await openRepositoryDatabase(),
        key: await importAesKey(local.dek),
        accessToken,
        since: null,
        targets,
        cutoff: cutoffDate(),
        preserveLocalRowsOnRemoteDelete: false,
        counters,
        changed,
      });
    }
    await manager.resetKey();
    forgetProtocol1Key();
  } catch (error) {
    setSyncState({ status: "error", lastError: syncErrorMessage(error) });
    return false;
  } finally {
    endSyncOperation();
    dispatchSyncApplied(changed);
  }
  resetSyncCheckpoint();
  setSyncState({ keyState: null, unreadableLegacyRows: null, legacyMigrationBlocked: null });
  return runSync();
}

export async function syncSignOut(options: { forgetKey?: boolean } = {}): Promise<void> {
  const refreshToken = getSyncState().accessToken ? await keychainGet(KEYCHAIN_KEYS.refreshToken) : null;
  if (refreshToken) {
    try {
      await syncServerRequest("POST", "/auth/logout", { body: { refreshToken }, accessToken: getSyncState().accessToken });
    } catch {
      // signing out here goes on either way
    }
  }
  await keychainDelete(KEYCHAIN_KEYS.refreshToken);
  if (options.forgetKey !== false) {
    await SYNC_KEY_STORE.deleteRecord();
    await keychainDelete(KEYCHAIN_KEYS.syncPassword);
  }
  for (const key of [SYNC_KEYS.accountId, SYNC_KEYS.email, SYNC_KEYS.lastSyncAt, SYNC_KEYS.pushCheckpoint, SYNC_KEYS.modulePrefs, SYNC_KEYS.twoFactorPaused, SYNC_KEYS.deviceTrusted, SYNC_KEYS.deviceActivated])
    removeStored(key);
  clearSyncUpdateRequest();
  forgetProtocol1Key();
  setAccessToken(null);
  setSyncState({
    status: "disabled",
    lastError: null,
    lastSyncAt: null,
    updateRequested: false,
    keyState: null,
    unreadableLegacyRows: null,
    legacyMigrationBlocked: null,
  });
}

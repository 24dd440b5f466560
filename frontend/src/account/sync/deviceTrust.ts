// This device's standing for sync: activated, trusted by the service, paused for two-factor.
import { fetchAccountProfile } from "../profile";
import { KEYCHAIN_KEYS, keychainGet } from "../keychain";
import { SESSION_EXPIRED_MESSAGE } from "./syncMessages";
import { readFlag, readStoredText, removeStored, SYNC_KEYS, writeFlag, writeStoredText } from "./syncStorage";
import { ensureAccessToken, primeSyncWithAccountToken, setSyncState } from "./syncState";
import { handleSyncServerError, syncErrorMessage } from "./syncErrors";
import { markDeviceUntrusted } from "./trustMarks";

export { markDeviceUntrusted, pauseSyncForTwoFactor } from "./trustMarks";

export const isSyncDeviceActivated = () => readFlag(SYNC_KEYS.deviceActivated);
export const clearSyncDeviceActivated = () => removeStored(SYNC_KEYS.deviceActivated);
export const isSyncPausedForTwoFactor = () => readFlag(SYNC_KEYS.twoFactorPaused);

/** Activated here, or an older installation's sync refresh token is stored. */
export async function isSyncConfigured(): Promise<boolean> {
  return isSyncDeviceActivated() || (await keychainGet(KEYCHAIN_KEYS.refreshToken)) !== null;
}

export function markSyncTwoFactorVerifiedForSession(token: string): void {
  writeFlag(SYNC_KEYS.twoFactorPaused, false);
  writeStoredText(SYNC_KEYS.deviceTrusted, "true");
  primeSyncWithAccountToken(token);
  setSyncState({ lastError: null });
}

export function activateSyncForAccount(token: string): void {
  markSyncTwoFactorVerifiedForSession(token);
  writeFlag(SYNC_KEYS.deviceActivated, true);
  setSyncState({ status: "ok" });
}

/** Whether the service trusts this device; asks "/me" unless trust is already stored. */
export async function ensureSyncDeviceTrusted(token?: string | null): Promise<boolean> {
  if (readStoredText(SYNC_KEYS.deviceTrusted) === "true") return true;
  const accessToken = token ?? (await ensureAccessToken());
  if (!accessToken) {
    setSyncState({ status: "error", lastError: SESSION_EXPIRED_MESSAGE });
    return false;
  }
  try {
    const profile = await fetchAccountProfile(accessToken);
    if (!profile.syncDeviceTrusted) {
      markDeviceUntrusted();
      return false;
    }
    writeStoredText(SYNC_KEYS.deviceTrusted, "true");
    return true;
  } catch (error) {
    if (!handleSyncServerError(error)) setSyncState({ status: "error", lastError: syncErrorMessage(error) });
    return false;
  }
}

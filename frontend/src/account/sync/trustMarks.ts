// What the service's answers mark on this device: no longer trusted, or paused until two-factor
// verification (sync errors set these; the device's trust reads them).
import { clearSyncUpdateRequest } from "../../shell/syncRequests";
import { SYNC_DEVICE_NOT_TRUSTED_MESSAGE } from "./syncMessages";
import { removeStored, SYNC_KEYS, writeFlag, writeStoredText } from "./syncStorage";
import { setSyncState } from "./syncState";

export function markDeviceUntrusted(): void {
  removeStored(SYNC_KEYS.deviceActivated);
  writeFlag(SYNC_KEYS.twoFactorPaused, false);
  writeStoredText(SYNC_KEYS.deviceTrusted, "false");
  setSyncState({ status: "error", lastError: SYNC_DEVICE_NOT_TRUSTED_MESSAGE });
}

export function pauseSyncForTwoFactor(): void {
  writeFlag(SYNC_KEYS.twoFactorPaused, true);
  clearSyncUpdateRequest();
  setSyncState({ status: "disabled", lastError: null, updateRequested: false });
}

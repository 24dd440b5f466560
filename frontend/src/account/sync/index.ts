// The sync's public names.
export * from "./syncMessages";
export { getSyncState, setSyncState, onSyncStateChange, setAccessToken, getAccessToken, ensureAccessToken, primeSyncWithAccountToken, setKeyState, SYNC_TOKEN_TTL_MS, type SyncState, type SyncStatus } from "./syncState";
export {
  activateSyncForAccount,
  clearSyncDeviceActivated,
  ensureSyncDeviceTrusted,
  isSyncConfigured,
  isSyncDeviceActivated,
  markDeviceUntrusted,
  markSyncTwoFactorVerifiedForSession,
  pauseSyncForTwoFactor,
} from "./deviceTrust";
export { handleSyncServerError, isRateLimited, syncErrorMessage } from "./syncErrors";
export { loadEnabledModules, saveEnabledModules, setModuleEnabled } from "./modules";
export { flushRequestedSync, initSyncTriggers } from "./triggers";
export { deleteServerSyncData, recoverAndResetSync, resetSyncCheckpoint, syncSignOut } from "./operations";
export { runSync, dispatchSyncApplied, type RunSyncOptions } from "./engine/runSync";
export { loadSyncHistory, type SyncHistoryEntry } from "./engine/history";
export { setSyncDelays } from "./engine/delays";
export { SYNC_MODULE_TABLES } from "./engine/descriptors";
export { SYNC_KEYS } from "./syncStorage";
export { markSyncUpdateRequested, SYNC_APPLIED_EVENT, SYNC_MODULES, type SyncModuleId } from "../../shell/syncRequests";

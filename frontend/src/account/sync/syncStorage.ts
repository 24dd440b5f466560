// The sync's values in the page's local storage.
import { readStoredJson, readStoredText, removeStored, writeStoredJson, writeStoredText } from "../../shell/storage";
import { SYNC_MODULES, type SyncModuleId } from "../../shell/syncRequests";

export const SYNC_KEYS = {
  deviceActivated: "kelvara.sync.deviceActivated",
  deviceTrusted: "kelvara.sync.deviceTrusted",
  twoFactorPaused: "kelvara.sync.twoFactorVerifyAutoPaused",
  updateRequestedAt: "kelvara.sync-update-requested-at",
  modulePrefs: "kelvara.sync.modulePrefs",
  modulesNeedingBootstrap: "kelvara.sync.modulesNeedingBootstrap",
  lastSyncAt: "kelvara.sync.lastSyncAt",
  // The push checkpoint of older versions (a time of this device's clock): read once, when
  // the change log starts, to log what changed after it.
  pushCheckpoint: "kelvara.sync.pushCheckpoint",
  accountId: "kelvara.sync.accountId",
  email: "kelvara.sync.email",
} as const;

/** One-time upload marks: set when a run uploaded every row of their tables. */
export const BOOTSTRAP_MARKS = {
  workoutRoutineChildren: "kelvara.sync.workoutRoutineChildrenBootstrappedAt",
  trackerSymptoms: "kelvara.sync.trackerSymptomsBootstrappedAt",
  trackerSleep: "kelvara.sync.trackerSleepBootstrappedAt",
  walletTaxes: "kelvara.sync.walletTaxesBootstrappedAt",
  walletSubscriptions: "kelvara.sync.walletSubscriptionsBootstrappedAt",
  walletHistory: "kelvara.sync.walletHistoryBootstrappedAt",
  kanbanTaskUpdatedAt: "kelvara.sync.kanbanTaskUpdatedAtBootstrappedAt",
} as const;

export const readFlag = (key: string) => readStoredText(key) === "true";
export const writeFlag = (key: string, on: boolean) => (on ? writeStoredText(key, "true") : removeStored(key));

export function loadModulesNeedingBootstrap(): SyncModuleId[] {
  const stored = readStoredJson(SYNC_KEYS.modulesNeedingBootstrap);
  return Array.isArray(stored) ? SYNC_MODULES.filter((id) => stored.includes(id)) : [];
}

export function saveModulesNeedingBootstrap(modules: readonly SyncModuleId[]): void {
  writeStoredJson(SYNC_KEYS.modulesNeedingBootstrap, SYNC_MODULES.filter((id) => modules.includes(id)));
}

export { readStoredText, removeStored, writeStoredText };

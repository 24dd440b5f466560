// The module switches: which modules this device synchronises.
import { loadEnabledModules, markSyncUpdateRequested, SYNC_MODULE_PREFS_KEY, SYNC_MODULES, type SyncModuleSwitches } from "../../shell/syncRequests";
import { writeStoredJson } from "../../shell/storage";
import { loadModulesNeedingBootstrap, saveModulesNeedingBootstrap } from "./syncStorage";
import { setSyncState } from "./syncState";

export { loadEnabledModules };

/** Stores the switches; a module switched on since `previous` is uploaded in full at the next run. */
export function saveEnabledModules(switches: SyncModuleSwitches, previous?: SyncModuleSwitches): void {
  if (previous) {
    const turnedOn = SYNC_MODULES.filter((id) => switches[id] && !previous[id]);
    if (turnedOn.length) saveModulesNeedingBootstrap([...loadModulesNeedingBootstrap(), ...turnedOn]);
  }
  const stored = Object.fromEntries(SYNC_MODULES.map((id) => [id, switches[id] === true]));
  writeStoredJson(SYNC_MODULE_PREFS_KEY, stored);
  setSyncState({ modulesEnabled: stored as SyncModuleSwitches });
}

/** Switches one module and asks for a sync. */
export function setModuleEnabled(module: (typeof SYNC_MODULES)[number], on: boolean): void {
  const previous = loadEnabledModules();
  saveEnabledModules({ ...previous, [module]: on }, previous);
  markSyncUpdateRequested();
}

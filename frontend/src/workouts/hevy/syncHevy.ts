// The Hevy sync: fetch the whole log, import what is new, reload, and say how it went.
import { markSyncUpdateRequested } from "../../shell/syncRequests";
import { errorText } from "../../shell/errorText";
import { importHevyWorkouts } from "../repository/hevyImport";
import { loadHevyApiKey } from "../repository/settings";
import { hevySettings, reloadWorkoutData, workoutStore } from "../store";
import { fetchHevyWorkouts } from "./fetchHevy";

import { HEVY_SYNC_FAILED } from "../loaderNames";

export { HEVY_SYNC_FAILED };
export const HEVY_NO_KEY_STATUS = "Inserisci prima la API key di Hevy nelle impostazioni.";
export const HEVY_STARTUP_STATUS = "Sincronizzazione Hevy automatica all'avvio in corso...";

export function hevySyncStatus(fetched: number, imported: number, skipped: number): string {
  if (fetched === 0) return "Sincronizzazione completata. Nessun workout trovato.";
  if (imported > 0) return `Sincronizzazione completata. Nuovi workout importati: ${imported}. Già presenti saltati: ${skipped}.`;
  return `Sincronizzazione completata. Nessun nuovo workout da importare. Già presenti: ${skipped}.`;
}

/**
 * Runs a sync with its status line; resolves false when it failed (the caller shows the
 * shell's error), true otherwise. Without a key it only sets the status.
 */
export async function syncHevyWorkouts(apiKey?: string): Promise<boolean> {
  const key = (apiKey ?? (await loadHevyApiKey())).trim();
  if (key === "") {
    workoutStore.update({ status: HEVY_NO_KEY_STATUS });
    return true;
  }
  workoutStore.update({ hevySyncing: true, status: "" });
  try {
    const records = await fetchHevyWorkouts(key);
    const { imported, skippedExisting } = await importHevyWorkouts(records);
    if (imported > 0) markSyncUpdateRequested("workout");
    await reloadWorkoutData().catch((error: unknown) => console.error("Reloading the workouts failed", error));
    workoutStore.update({ status: hevySyncStatus(records.length, imported, skippedExisting) });
    return true;
  } catch (error) {
    console.error("Hevy sync failed", error);
    workoutStore.update({ status: `Sync Hevy non riuscita: ${errorText(error)}` });
    return false;
  } finally {
    workoutStore.update({ hevySyncing: false });
  }
}

let startupSyncRan = false;

/** Once per page session, when the start-up import is switched on and a key is stored. */
export async function syncHevyAtStart(): Promise<void> {
  if (startupSyncRan) return;
  const { key, syncOnStartup } = await hevySettings();
  if (startupSyncRan || !syncOnStartup || key.trim() === "") return;
  startupSyncRan = true;
  workoutStore.update({ status: HEVY_STARTUP_STATUS });
  if (!(await syncHevyWorkouts(key))) throw new Error(HEVY_SYNC_FAILED);
}

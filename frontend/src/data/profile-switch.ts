import { createDatabaseProfile, setActiveDatabaseProfile, type DatabaseProfile } from "./profiles";

// A profile change takes effect through a reload of the page, this long after the change.
export const PROFILE_RELOAD_DELAY_MS = 450;

export interface ProfileChange {
  profile: DatabaseProfile;
  note: string;
}

function scheduleReload(reload: () => void): void {
  setTimeout(reload, PROFILE_RELOAD_DELAY_MS);
}

function reloadPage(): void {
  globalThis.location?.reload();
}

// Makes another profile active and reloads the page shortly after.
export function switchDatabaseProfile(id: string, reload: () => void = reloadPage): ProfileChange {
  const profile = setActiveDatabaseProfile(id);
  scheduleReload(reload);
  return { profile, note: `Database "${profile.name}" selezionato. Ricarico l'app...` };
}

// Creates a profile, makes it active and reloads the page shortly after.
export function createAndSwitchDatabaseProfile(name: string, reload: () => void = reloadPage): ProfileChange {
  const profile = createDatabaseProfile(name);
  scheduleReload(reload);
  return { profile, note: `Database "${profile.name}" creato. Ricarico l'app...` };
}

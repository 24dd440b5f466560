// One sync operation at a time: a run, the deletion of the service's data, or a recovery.
let running = false;

export const isSyncRunInProgress = () => running;

/** Takes the lock; false when another operation holds it. */
export function beginSyncOperation(): boolean {
  if (running) return false;
  running = true;
  return true;
}

export function endSyncOperation(): void {
  running = false;
}

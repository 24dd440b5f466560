import { markSyncUpdateRequested, type SyncModuleId } from "./syncRequests";

export interface WriteRequest<T> {
  /** The repository call. */
  write: () => Promise<T>;
  /** The module's sync name; none for modules that do not synchronise. */
  syncModule?: SyncModuleId;
  /** Reloads or patches the module's loaded records after a successful write. */
  after?: (result: T) => Promise<void> | void;
  /** The module's Italian message for a failed write ("Non sono riuscito a ..."). */
  failureMessage: string;
  /** Pass the failure on to a caller that waits for the outcome (a dialog that stays open). */
  rethrow?: boolean;
}

/**
 * The one write convention: repository, then the sync request, then the reload.
 * A failure is logged and becomes the shell's error message.
 */
export async function performWrite<T>(
  request: WriteRequest<T>,
  setError: (message: string) => void,
): Promise<T | undefined> {
  let result: T;
  try {
    result = await request.write();
  } catch (error) {
    console.error(request.failureMessage, error);
    setError(request.failureMessage);
    if (request.rethrow) throw error;
    return undefined;
  }
  if (request.syncModule) markSyncUpdateRequested(request.syncModule);
  try {
    await request.after?.(result);
  } catch (error) {
    console.error("Reloading after a write failed", error);
  }
  return result;
}

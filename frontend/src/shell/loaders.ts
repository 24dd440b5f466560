import type { SyncModuleId } from "./syncRequests";
import type { BackupSectionId } from "../data/backupSections";
import { activeDatabaseUnavailable } from "../data";
import { OPEN_DATABASE_LOADER } from "./databaseLoader";
import type { Translate } from "./i18n/translator";
import type { ModuleLoader } from "./moduleTypes";

/**
 * Runs one loader; a failure is logged and, when the loader has a message, shown (unless the
 * database itself could not be opened: its own message then stays). Never throws.
 * `translator` gives the translator once the texts of the loader's module are in memory.
 */
export async function runLoader(
  loader: ModuleLoader,
  translator: () => Promise<Translate>,
  setError: (message: string | null) => void,
): Promise<void> {
  if (loader.clearsError) setError(null);
  try {
    await loader.load();
  } catch (error) {
    console.error(`${loader.name} failed`, error);
    if (loader.name !== OPEN_DATABASE_LOADER.name && (await activeDatabaseUnavailable())) return;
    const message =
      typeof loader.failureMessage === "function" ? loader.failureMessage(await translator()) : loader.failureMessage;
    if (message) setError(message);
  }
}

/** The modules named by a `kelvara:sync-applied` event's detail. */
export function syncAppliedModules(detail: unknown): SyncModuleId[] {
  const modules = (detail as { modules?: unknown } | null | undefined)?.modules;
  return Array.isArray(modules) ? modules.filter((value): value is SyncModuleId => typeof value === "string") : [];
}

/** The loaders an applied pull of these modules reloads, each once, in start order. */
export function loadersForSyncedModules(
  loaders: readonly ModuleLoader[],
  modules: readonly SyncModuleId[],
): ModuleLoader[] {
  if (modules.length === 0) return [];
  return loaders.filter((loader) => loader.reloadOnSync?.some((module) => modules.includes(module)));
}

/** The loaders an import of these backup sections reloads, each once, in start order. */
export function loadersForImportedSections(
  loaders: readonly ModuleLoader[],
  sections: readonly BackupSectionId[],
): ModuleLoader[] {
  return loaders.filter((loader) => loader.reloadAfterImport?.some((section) => sections.includes(section)));
}

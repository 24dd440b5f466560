// One sync run: pull what other devices changed, then push this device's changes, and
// record per module what moved. Runs on the base database profile only.
//
// Two checkpoints: the pull asks the service for changes since its own time of the last
// successful push (`lastSyncAt`); the push selects local rows changed at or after this
// device's own clock at the start of the last successful selection (the push checkpoint),
// so an edit made during a run, or on a device whose clock is behind the service's, is
// still pushed.
import { BASE_DATABASE_PROFILE, getActiveDatabaseProfile, nowIso, openRepositoryDatabase } from "../../../data";
import type { SqlDatabase } from "../../../host";
import { clearSyncUpdateRequestUpTo, loadEnabledModules, SYNC_APPLIED_EVENT, SYNC_MODULES, type SyncModuleId } from "../../syncRequests";
import { encryptRow } from "../keys/keyMaterial";
import { resolveSyncKey, type ResolvedSyncKey } from "../keys/resolveSyncKey";
import { ensureSyncDeviceTrusted, isSyncConfigured, isSyncPausedForTwoFactor } from "../deviceTrust";
import { beginSyncOperation, endSyncOperation, isSyncRunInProgress } from "../runLock";
import { handleSyncServerError, syncErrorMessage } from "../syncErrors";
import { SESSION_EXPIRED_MESSAGE } from "../syncMessages";
import { BOOTSTRAP_MARKS, loadModulesNeedingBootstrap, readStoredText, saveModulesNeedingBootstrap, SYNC_KEYS, writeStoredText } from "../syncStorage";
import { ensureAccessToken, setSyncState } from "../syncState";
import { purgeSyncDeletions } from "../../../data/deletions";
import { cutoffDate } from "./cutoff";
import { CATALOG_TABLE, isOwnCatalogKey, moduleOfTable, SYNC_MODULE_TABLES, tablesOf } from "./descriptors";
import { appendSyncHistory, detailLabel } from "./history";
import { emptyCounters, pullChanges, type ModuleCounters } from "./pull";
import { pushChanges, type PushBatch } from "./push";
import { remoteRowKey, type RetriedRow } from "./remoteRetries";
import { asText, selectChangedRows, selectSyncDeletions } from "./syncStore";

export interface RunSyncOptions {
  modules?: readonly SyncModuleId[];
  /** A first run after activation keeps local rows that the service says were deleted. */
  preserveLocalRowsOnRemoteDelete?: boolean;
}

export function dispatchSyncApplied(modules: Iterable<SyncModuleId>): void {
  const list = SYNC_MODULES.filter((id) => [...modules].includes(id));
  if (list.length === 0 || typeof window === "undefined") return;
  window.dispatchEvent(new CustomEvent(SYNC_APPLIED_EVENT, { detail: { modules: list } }));
}

const isMarked = (mark: string) => readStoredText(mark) !== null;

/** The run needs a full pull and push (a one-time upload of tables older versions did not send). */
function needsFullRun(targets: readonly SyncModuleId[]): boolean {
  return (
    (targets.includes("workout") && !isMarked(BOOTSTRAP_MARKS.workoutRoutineChildren)) ||
    (targets.includes("tracker") && (!isMarked(BOOTSTRAP_MARKS.trackerSymptoms) || !isMarked(BOOTSTRAP_MARKS.trackerSleep))) ||
    (targets.includes("wallet") && readStoredText(BOOTSTRAP_MARKS.walletTaxes) !== "2")
  );
}

function modulesNeedingBootstrap(switches: Record<SyncModuleId, boolean>): SyncModuleId[] {
  const needing = new Set(loadModulesNeedingBootstrap());
  const walletMarks = readStoredText(BOOTSTRAP_MARKS.walletTaxes) !== "2" || !isMarked(BOOTSTRAP_MARKS.walletSubscriptions) || !isMarked(BOOTSTRAP_MARKS.walletHistory);
  if (switches.wallet && walletMarks) needing.add("wallet");
  if (switches.kanban && !isMarked(BOOTSTRAP_MARKS.kanbanTaskUpdatedAt)) needing.add("kanban");
  return SYNC_MODULES.filter((id) => needing.has(id));
}

function setSatisfiedMarks(uploadedInFull: (module: SyncModuleId) => boolean, syncTime: string): void {
  const marks: [SyncModuleId, string, string][] = [
    ["workout", BOOTSTRAP_MARKS.workoutRoutineChildren, syncTime],
    ["tracker", BOOTSTRAP_MARKS.trackerSymptoms, syncTime],
    ["tracker", BOOTSTRAP_MARKS.trackerSleep, syncTime],
    ["wallet", BOOTSTRAP_MARKS.walletTaxes, "2"],
    ["wallet", BOOTSTRAP_MARKS.walletSubscriptions, syncTime],
    ["wallet", BOOTSTRAP_MARKS.walletHistory, syncTime],
    ["kanban", BOOTSTRAP_MARKS.kanbanTaskUpdatedAt, syncTime],
  ];
  for (const [module, mark, value] of marks) if (uploadedInFull(module)) writeStoredText(mark, value);
}

interface Collected {
  payload: PushBatch;
  /** What the push will have moved, per module, once the service confirms it. */
  counters: Record<string, ModuleCounters>;
}

/** The rows and deletion records to push, each row encrypted, with a detail for its module. */
async function collectPush(
  database: SqlDatabase,
  resolved: ResolvedSyncKey,
  targets: readonly SyncModuleId[],
  sinceFor: (module: SyncModuleId) => string | null,
  deletionsSince: string | null,
  cutoff: string,
  imported: Map<string, unknown>,
): Promise<Collected> {
  const counters: Record<string, ModuleCounters> = Object.fromEntries(targets.map((id) => [id, emptyCounters()]));
  const keyId = resolved.keyId ? { keyId: resolved.keyId } : {};
  const payload: PushBatch = { rows: [], tombstones: [] };
  const seen = new Set<string>();
  for (const module of targets) {
    for (const table of SYNC_MODULE_TABLES[module].tables) {
      if (seen.has(table.table)) continue;
      seen.add(table.table);
      const rows = (await selectChangedRows(database, table, sinceFor(module), cutoff)).filter((row) => {
        const rowId = asText(row[table.key]);
        const key = remoteRowKey({ tableName: table.table, rowId });
        // Just pulled and unchanged since: the service already holds this version.
        return rowId !== "" && !(imported.has(key) && (!table.updatedAt || imported.get(key) === row[table.updatedAt]));
      });
      const sealed = await Promise.all(rows.map((row) => encryptRow(resolved.key, row)));
      rows.forEach((row, index) => {
        const rowId = asText(row[table.key]);
        const changedAt = table.updatedAt ? row[table.updatedAt] : null;
        payload.rows.push({
          tableName: table.table,
          rowId,
          encryptedData: sealed[index],
          clientUpdatedAt: typeof changedAt === "string" && changedAt ? changedAt : nowIso(),
          ...keyId,
        });
        counters[module].details.push({ direction: "upload", action: "upsert", tableName: table.table, rowId, label: detailLabel(row) });
        counters[module].pushed += 1;
      });
    }
  }
  for (const deletion of await selectSyncDeletions(database, deletionsSince)) {
    const module = moduleOfTable(deletion.tableName, targets);
    if (!module) continue;
    if (deletion.tableName === CATALOG_TABLE && !isOwnCatalogKey(deletion.rowId)) continue;
    payload.tombstones.push({ ...deletion, ...keyId });
    counters[module].details.push({ direction: "upload", action: "delete", tableName: deletion.tableName, rowId: deletion.rowId });
    counters[module].deleted += 1;
  }
  return { payload, counters };
}

function unreadNote(counters: ModuleCounters, givenUp: number): string | undefined {
  const notes: string[] = [];
  const { count, tables, lastError } = counters.unread;
  if (count > 0) notes.push(`${count} righe remote non importate (${[...tables].join(", ")}): ${lastError}. Nuovo tentativo alla prossima sincronizzazione.`);
  if (givenUp > 0) notes.push(`${givenUp} righe remote abbandonate dopo ripetuti tentativi.`);
  return notes.length ? notes.join(" ") : undefined;
}

async function run(options: RunSyncOptions): Promise<boolean> {
  const accessToken = await ensureAccessToken();
  if (!accessToken) {
    setSyncState({ status: "error", lastError: SESSION_EXPIRED_MESSAGE });
    return false;
  }
  if (!(await ensureSyncDeviceTrusted(accessToken))) return false;
  const resolved = await resolveSyncKey(accessToken);
  if (!resolved) return false;

  const lastSyncAt = readStoredText(SYNC_KEYS.lastSyncAt);
  let syncTime = nowIso();
  const cutoff = cutoffDate();
  const switches = loadEnabledModules();
  const targets = (options.modules ?? SYNC_MODULES).filter((id) => switches[id]);
  const ordered = SYNC_MODULES.filter((id) => targets.includes(id));
  if (ordered.length === 0) {
    clearSyncUpdateRequestUpTo(syncTime);
    setSyncState({ status: "ok", lastError: null, updateRequested: false });
    return true;
  }
  const full = needsFullRun(ordered);
  const needing = modulesNeedingBootstrap(switches);
  const pullSince = full ? null : lastSyncAt;
  const pushSince = full ? null : (readStoredText(SYNC_KEYS.pushCheckpoint) ?? lastSyncAt);
  const uploadsInFull = (module: SyncModuleId) => full || pushSince === null || needing.includes(module);

  const database = await openRepositoryDatabase();
  const counters: Record<string, ModuleCounters> = Object.fromEntries(ordered.map((id) => [id, emptyCounters()]));
  const changed = new Set<SyncModuleId>();
  const imported = new Map<string, unknown>();
  let runError: string | null = null;
  let givenUp: RetriedRow[] = [];
  let pushStartedAt = syncTime;
  try {
    ({ givenUp } = await pullChanges({
      database,
      key: resolved.key,
      accessToken,
      since: pullSince,
      targets: ordered,
      cutoff,
      preserveLocalRowsOnRemoteDelete: options.preserveLocalRowsOnRemoteDelete === true,
      counters,
      changed,
      imported,
    }));
    pushStartedAt = nowIso();
    const collected = await collectPush(database, resolved, ordered, (module) => (needing.includes(module) ? null : pushSince), pushSince, cutoff, imported);
    const { payload } = collected;
    if (payload.rows.length || payload.tombstones.length) {
      const serverNow = await pushChanges(accessToken, payload);
      if (serverNow) syncTime = serverNow;
    }
    for (const module of ordered) {
      const pushed = collected.counters[module];
      counters[module].pushed += pushed.pushed;
      counters[module].deleted += pushed.deleted;
      counters[module].details.push(...pushed.details);
    }
  } catch (error) {
    if (handleSyncServerError(error)) return false;
    runError = syncErrorMessage(error);
  }

  for (const module of ordered) {
    const moduleCounters = counters[module];
    const abandoned = givenUp.filter((row) => moduleOfTable(row.tableName, ordered) === module).length;
    await appendSyncHistory(database, {
      syncedAt: syncTime,
      module,
      pushed: moduleCounters.pushed,
      pulled: moduleCounters.pulled,
      deleted: moduleCounters.deleted,
      error: runError ?? unreadNote(moduleCounters, abandoned),
      details: moduleCounters.details,
    });
  }

  if (runError) {
    setSyncState({ status: "error", lastError: runError });
    dispatchSyncApplied(changed);
    return false;
  }

  writeStoredText(SYNC_KEYS.lastSyncAt, syncTime);
  writeStoredText(SYNC_KEYS.pushCheckpoint, pushStartedAt);
  saveModulesNeedingBootstrap(loadModulesNeedingBootstrap().filter((id) => !ordered.includes(id)));
  setSatisfiedMarks((module) => ordered.includes(module) && uploadsInFull(module), syncTime);
  await purgeSyncDeletions(database, tablesOf(ordered).map((table) => table.table), pushStartedAt);
  const stillRequested = !clearSyncUpdateRequestUpTo(pushStartedAt);
  setSyncState({ status: "ok", lastError: null, lastSyncAt: syncTime, updateRequested: stillRequested });
  dispatchSyncApplied(changed);
  return true;
}

/** True on success (also with nothing to do, or on another database profile than the base one). */
export async function runSync(options: RunSyncOptions = {}): Promise<boolean> {
  if (isSyncRunInProgress() || isSyncPausedForTwoFactor()) return false;
  if (getActiveDatabaseProfile().url !== BASE_DATABASE_PROFILE.url) return true;
  if (!(await isSyncConfigured())) return false;
  if (!beginSyncOperation()) return false;
  setSyncState({ status: "syncing", lastError: null });
  try {
    return await run(options);
  } catch (error) {
    if (!handleSyncServerError(error)) setSyncState({ status: "error", lastError: syncErrorMessage(error) });
    return false;
  } finally {
    endSyncOperation();
  }
}

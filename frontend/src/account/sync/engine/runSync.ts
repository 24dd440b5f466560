// One sync run: pull what other devices changed, then push this device's changes, and
// record per module what moved. Runs on the base database profile only.
//
// Nothing here trusts this device's clock to find changes: the pull asks from the service's
// own cursor (kept in the database with what it pulled), and the push sends what the change
// log holds, clearing batch by batch what the service confirmed. Conflicts between devices
// are settled by one rule (conflicts.ts) that the service applies too; when it keeps a later
// change than the one sent, it answers with it and this device takes it.
import { BASE_DATABASE_PROFILE, getActiveDatabaseProfile, nowIso, openRepositoryDatabase } from "../../../data";
import { clearSyncUpdateRequestUpTo, loadEnabledModules, SYNC_APPLIED_EVENT, SYNC_MODULES, type SyncModuleId } from "../../../shell/syncRequests";
import { resolveSyncKey } from "../keys/resolveSyncKey";
import { ensureSyncDeviceTrusted, isSyncConfigured, isSyncPausedForTwoFactor } from "../deviceTrust";
import { beginSyncOperation, endSyncOperation, isSyncRunInProgress } from "../runLock";
import { handleSyncServerError, syncErrorMessage } from "../syncErrors";
import { SESSION_EXPIRED_MESSAGE } from "../syncMessages";
import { BOOTSTRAP_MARKS, loadModulesNeedingBootstrap, readStoredText, removeStored, saveModulesNeedingBootstrap, SYNC_KEYS, writeStoredText } from "../syncStorage";
import { ensureAccessToken, setSyncState } from "../syncState";
import { purgeSyncDeletions } from "../../../data/deletions";
import { changedAfter, clearLoggedUpTo, ensureChangeLog } from "./changeLog";
import { collectPush, sealRows } from "./collect";
import { cutoffDate } from "./cutoff";
import { moduleOfTable, tablesOf } from "./descriptors";
import { appendSyncHistory } from "./history";
import { emptyCounters, pullChanges, type ModuleCounters } from "./pull";
import { pushChanges } from "./push";
import { recordPushAnswer } from "./pushAnswer";
import type { RemoteScope } from "./remoteChanges";
import type { RetriedRow } from "./remoteRetries";
import { PULL_CURSOR, readSyncValue } from "./syncBookkeeping";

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
  const runStartedAt = syncTime;
  const cutoff = cutoffDate();
  const switches = loadEnabledModules();
  const targets = (options.modules ?? SYNC_MODULES).filter((id) => switches[id]);
  const ordered = SYNC_MODULES.filter((id) => targets.includes(id));
  if (ordered.length === 0) {
    clearSyncUpdateRequestUpTo(syncTime);
    setSyncState({ status: "ok", lastError: null, updateRequested: false });
    return true;
  }
  const database = await openRepositoryDatabase();
  await ensureChangeLog(database, readStoredText(SYNC_KEYS.pushCheckpoint) ?? lastSyncAt);
  removeStored(SYNC_KEYS.pushCheckpoint);
  // Without a checkpoint (a first run, or one forgotten) everything is pulled and sent.
  const full = lastSyncAt === null || needsFullRun(ordered);
  const needing = modulesNeedingBootstrap(switches);
  // Without the service's cursor (the first run of this version) everything is pulled once:
  // an older checkpoint could have passed over changes of other devices.
  const pullSince = full ? null : await readSyncValue(database, PULL_CURSOR);
  const uploadsInFull = (module: SyncModuleId) => full || needing.includes(module);

  const scope: RemoteScope = { key: resolved.key, targets: ordered, cutoff };
  const counters: Record<string, ModuleCounters> = Object.fromEntries(ordered.map((id) => [id, emptyCounters()]));
  const changed = new Set<SyncModuleId>();
  const matched = new Set<string>();
  let runError: string | null = null;
  let givenUp: RetriedRow[] = [];
  let collectedUpTo: number | null = null;
  try {
    const pulled = await pullChanges({
      ...scope,
      database,
      accessToken,
      since: pullSince,
      preserveLocalRowsOnRemoteDelete: options.preserveLocalRowsOnRemoteDelete === true,
      counters,
      changed,
      matched,
    });
    givenUp = pulled.givenUp;
    const collected = await collectPush(database, resolved, ordered, uploadsInFull, cutoff, matched);
    const { payload } = collected;
    if (payload.rows.length || payload.tombstones.length) {
      const serverNow = await pushChanges(
        accessToken,
        payload,
        (rows) => sealRows(resolved.key, rows),
        (batch, answer) => recordPushAnswer(database, scope, collected, batch, answer, counters, changed),
      );
      if (serverNow) syncTime = serverNow;
    }
    await clearLoggedUpTo(database, collected.tables, tablesOf(SYNC_MODULES.filter((id) => switches[id])).map((table) => table.table), collected.upTo);
    collectedUpTo = collected.upTo;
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

  await appendSyncHistory(
    database,
    ordered.map((module) => {
      const moduleCounters = counters[module];
      const abandoned = givenUp.filter((row) => moduleOfTable(row.tableName, ordered) === module).length;
      return {
        syncedAt: syncTime,
        module,
        pushed: moduleCounters.pushed,
        pulled: moduleCounters.pulled,
        deleted: moduleCounters.deleted,
        error: runError ?? unreadNote(moduleCounters, abandoned),
        details: moduleCounters.details,
      };
    }),
  );

  if (runError) {
    setSyncState({ status: "error", lastError: runError });
    dispatchSyncApplied(changed);
    return false;
  }

  writeStoredText(SYNC_KEYS.lastSyncAt, syncTime);
  saveModulesNeedingBootstrap(loadModulesNeedingBootstrap().filter((id) => !ordered.includes(id)));
  setSatisfiedMarks((module) => ordered.includes(module) && uploadsInFull(module), syncTime);
  const targetTables = tablesOf(ordered).map((table) => table.table);
  await purgeSyncDeletions(database, targetTables, syncTime);
  // Changes made while the run was under way are sent by the next one.
  const changedSince = await changedAfter(database, targetTables, collectedUpTo ?? 0);
  const stillRequested = changedSince || !clearSyncUpdateRequestUpTo(runStartedAt);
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

// Recording a push answer, before the next batch goes: what the service took leaves the
// change log, and the winners of what it refused as stale are applied, in one transaction.
import type { SqlDatabase } from "../../../host";
import type { SyncModuleId } from "../../../shell/syncRequests";
import { applyRemoteChanges } from "./applyRemote";
import { clearConfirmed } from "./changeLog";
import type { Collected } from "./collect";
import { changeKey, countingReport, noteUnread, type ModuleCounters } from "./pull";
import type { PushAnswer, PushBatch } from "./push";
import { isTombstone, readRow, readTombstone, type ReadRow, type RemoteScope, type Unread } from "./remoteChanges";
import { isRemoteRow, loadRemoteRetries, saveRemoteRetries } from "./remoteRetries";

/**
 * Records one push answer in one transaction: what the service took leaves the change log,
 * and the winners of what it refused are applied.
 */
export async function recordPushAnswer(
  database: SqlDatabase,
  scope: RemoteScope,
  collected: Pick<Collected, "logged" | "upTo">,
  batch: PushBatch,
  answer: PushAnswer,
  counters: Record<string, ModuleCounters>,
  changed: Set<SyncModuleId>,
): Promise<void> {
  const stale = Array.isArray(answer.stale) ? answer.stale : [];
  const unread: Unread[] = [];
  const winners = (
    await Promise.all(stale.filter(isRemoteRow).map((row) => readRow(scope, { ...row, attempts: 0 }, unread)))
  ).filter((item): item is ReadRow => item !== null);
  const deletions = stale.filter((entry) => !isRemoteRow(entry) && isTombstone(entry)).map((entry) => readTombstone(scope, entry)).filter((entry) => entry !== null);
  // Rows of a full upload that were never logged leave nothing to clear.
  const confirmed = [...batch.rows, ...batch.tombstones].filter((entry) => collected.logged.has(changeKey(entry.tableName, entry.rowId)));
  // Nothing refused: one statement clears what the service took (none when it took nothing logged).
  if (stale.length === 0) return clearConfirmed(database, confirmed, collected.upTo);
  const failed = await database.transaction(async (transaction) => {
    await clearConfirmed(transaction, confirmed, collected.upTo);
    const notWritten = await applyRemoteChanges(transaction, deletions, winners, { preserveLocalRows: false }, countingReport(counters, changed));
    // A winner that cannot be read or written now is tried again with the next pulls.
    const again = [...unread, ...notWritten].map(({ remote }) => ({ ...remote, attempts: remote.attempts + 1 }));
    if (again.length > 0) await saveRemoteRetries(transaction, [...(await loadRemoteRetries(transaction)), ...again]);
    return notWritten;
  });
  noteUnread(counters, [...unread, ...failed]);
}

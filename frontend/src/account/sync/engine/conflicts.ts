// The one rule every device and the service apply to two versions of a row: the later change
// wins, a deletion wins a tie with an edit, and a device keeps its own unsent change on a tie
// between edits (the service then keeps the one that reaches it last, and every device takes
// what the service keeps). Change times are compared as texts.
import type { SyncTable } from "./descriptors";
import type { LocalState } from "./localState";
import { asText } from "./syncStore";

export type { LocalState } from "./localState";

/**
 * "take": apply the remote change (a pending local change is dropped); "keep": the local
 * change wins and is already on its way; "push": the local version wins and must be sent;
 * "same": nothing to do.
 */
export type Resolution = "take" | "keep" | "push" | "same";

/** A row's change time; when its own is empty, the one it travelled with. */
export function rowVersion(table: SyncTable, row: Record<string, unknown>, travelledWith = ""): string {
  return (table.updatedAt ? asText(row[table.updatedAt]) : "") || travelledWith;
}

const comparable = (value: unknown): string => {
  if (value === null || value === undefined) return "\u0000";
  if (typeof value === "boolean") return value ? "1" : "0";
  if (typeof value === "number" || typeof value === "bigint") return String(value);
  return typeof value === "string" ? value : JSON.stringify(value);
};

/** Every field of the remote row holds the same value locally. */
export function sameRow(local: Record<string, unknown>, remote: Record<string, unknown>): boolean {
  return Object.keys(remote).every((field) => comparable(local[field]) === comparable(remote[field]));
}

const keepLocal = (local: LocalState): Resolution => (local.pending ? "keep" : "push");

export function resolveRow(table: SyncTable, local: LocalState, remote: Record<string, unknown>, remoteVersion: string): Resolution {
  if (local.row) {
    const localVersion = table.updatedAt ? asText(local.row[table.updatedAt]) : "";
    if (table.updatedAt && localVersion !== "" && remoteVersion !== localVersion) return remoteVersion > localVersion ? "take" : keepLocal(local);
    if (local.pending) return "keep";
    return sameRow(local.row, remote) ? "same" : "take";
  }
  if (local.deletedAt !== null) return remoteVersion > local.deletedAt ? "take" : keepLocal(local);
  return "take";
}

export function resolveTombstone(table: SyncTable, local: LocalState, deletedAt: string): Resolution {
  if (!local.row) return "same";
  const localVersion = table.updatedAt ? asText(local.row[table.updatedAt]) : "";
  if (localVersion === "") return local.pending ? "keep" : "take";
  return deletedAt >= localVersion ? "take" : keepLocal(local);
}

// The stored scan results as the files page last read them. They stay while the window lives,
// so a page opened again shows them at once and then reads from disk only the files that
// changed since (a scan that ended after the page closed, a result removed by hand).
import type { ChangedFileScans } from "./hostCommands";
import type { FileScanResult } from "./types";

export interface StoredScans {
  results: ReadonlyMap<string, FileScanResult>;
  /** The stamp on disk of each result read, by folder id. */
  stamps: Readonly<Record<string, string>>;
}

let remembered: StoredScans | null = null;

export const rememberedScans = (): StoredScans | null => remembered;

export function rememberScans(scans: StoredScans): void {
  remembered = scans;
}

const isResult = (value: unknown): value is FileScanResult =>
  value !== null && typeof value === "object" && typeof (value as { folderId?: unknown }).folderId === "string";

/**
 * The results after reading what changed since the `known` stamps: a stored file whose stamp
 * is unchanged keeps the result shown, a changed one gives the result read, and a file no
 * longer stored drops its result; folders in `fresher` (scanned here while the answer was on
 * its way) keep theirs.
 */
export function mergeStoredScans(
  shown: ReadonlyMap<string, FileScanResult>,
  known: Readonly<Record<string, string>>,
  answer: ChangedFileScans,
  fresher: ReadonlySet<string> = new Set(),
): Map<string, FileScanResult> {
  const read = new Map(answer.results.filter(isResult).map((result) => [result.folderId, result]));
  const merged = new Map<string, FileScanResult>();
  for (const [id, stamp] of Object.entries(answer.stamps)) {
    const result = known[id] === stamp ? shown.get(id) : read.get(id);
    if (result) merged.set(id, result);
  }
  for (const id of fresher) {
    const result = shown.get(id);
    if (result) merged.set(id, result);
  }
  return merged;
}

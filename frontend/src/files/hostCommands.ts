// The host's scan commands, folder picker and file manager as the files module uses them.
import { hasHostBridge, invokeCommand, listenEvent, openDialog, revealItemInDir, type Unlisten } from "../host";
import { expandCompactScan, type CompactScanAnswer } from "./compactScan";
import { resolvedPath } from "./coverage";
import type { FileBackup, FileFolder, FileScanProgress, FileScanResult } from "./types";

/** True inside the desktop host, the only place where scans run. */
export function isDesktopHost(): boolean {
  return hasHostBridge();
}

/** Scans a folder against its backups; the host answers in compact form, expanded here. */
export async function scanBackupFolder(folder: FileFolder, backups: readonly FileBackup[]): Promise<FileScanResult> {
  const answer = await invokeCommand<CompactScanAnswer>("scan_backup_folder", {
    folderId: folder.id,
    sourcePath: folder.path,
    destinations: backups.map((backup) => ({ backupId: backup.id, path: backup.path })),
    compact: true,
  });
  return expandCompactScan(answer);
}

export async function cancelFileScan(): Promise<void> {
  await invokeCommand("cancel_file_scan");
}

/** What the host answers when told the stamps of the stored results already read. */
export interface ChangedFileScans {
  /** Every stored result's stamp on disk, by folder id. */
  stamps: Record<string, string>;
  /** The results whose stamp is not among the known ones. */
  results: FileScanResult[];
}

/**
 * The stored scan results that changed on disk since `known` (folder id -> stamp of an earlier
 * answer; empty to read them all); null when they could not be read.
 */
export async function loadFileScans(known: Readonly<Record<string, string>>): Promise<ChangedFileScans | null> {
  try {
    const answer = await invokeCommand<Partial<ChangedFileScans> | null>("load_file_scans", { known });
    const stamps = answer?.stamps && typeof answer.stamps === "object" ? answer.stamps : {};
    return { stamps, results: Array.isArray(answer?.results) ? answer.results : [] };
  } catch (error) {
    console.error("Loading the stored scans failed", error);
    return null;
  }
}

export async function deleteFileScan(folderId: string): Promise<void> {
  try {
    await invokeCommand("delete_file_scan", { folderId });
  } catch (error) {
    console.error("Deleting the stored scan failed", error);
  }
}

export function onFileScanProgress(callback: (progress: FileScanProgress) => void): Promise<Unlisten> {
  return listenEvent<FileScanProgress>("file-scan-progress", (event) => callback(event.payload));
}

let home: Promise<string | null> | null = null;

/** The user's home folder (once per page load), or null outside the host. */
export function homeFolder(): Promise<string | null> {
  if (!isDesktopHost()) return Promise.resolve(null);
  home ??= invokeCommand<string>("plugin:path|resolve_directory", { directory: 21 }).then(
    (path) => (typeof path === "string" && path !== "" ? path : null),
    () => null,
  );
  return home;
}

/** The native folder picker; the chosen folder, or null when cancelled or unavailable. */
export async function pickFolder(current: string): Promise<string | null> {
  try {
    const start = current.trim() === "" ? undefined : resolvedPath(current, await homeFolder());
    const chosen = await openDialog({ directory: true, multiple: false, ...(start ? { defaultPath: start } : {}) });
    return typeof chosen === "string" ? chosen : null;
  } catch (error) {
    console.error("The folder picker failed", error);
    return null;
  }
}

/** Shows a file or folder in the system file manager; a failure is only logged. */
export async function revealPath(path: string): Promise<void> {
  try {
    await revealItemInDir(resolvedPath(path, await homeFolder()));
  } catch (error) {
    console.error("Showing the path in the file manager failed", error);
  }
}

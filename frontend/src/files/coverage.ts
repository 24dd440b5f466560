// Backup statuses from stored scans and records: per file, per folder and per destination,
// and which folder a scan of a folder walks.
import type { BackupType, FileBackup, FileDevice, FileFolder, FilesData, FileScanResult, ScanDestinationStatus, ScanDestinationSummary, ScanTreeNode } from "./types";

export type ColumnStatus = "ok" | "stale" | "archive" | "absent" | "unreachable";
export type NodeStatus = "ok" | "stale" | "unknown" | "none";

export function backupColumnStatus(status: ScanDestinationStatus | undefined | null, type: BackupType, reachable: boolean): ColumnStatus {
  if (!reachable || !status) return "unreachable";
  if (type === "Archivio storico") return status.present > 0 && status.missing === 0 && status.outdated === 0 ? "ok" : "archive";
  if (type === "Parziale") return status.outdated > 0 ? "stale" : status.present > 0 ? "ok" : "absent";
  return status.missing > 0 || status.outdated > 0 ? "stale" : "ok";
}

export function combineColumnStatuses(list: readonly ColumnStatus[]): NodeStatus {
  if (list.includes("stale")) return "stale";
  if (list.includes("ok")) return "ok";
  if (list.includes("unreachable")) return "unknown";
  return "none";
}

export function pendingFileCount(status: ScanDestinationStatus | undefined | null, type: BackupType): number {
  if (!status) return 0;
  return type === "Parziale" ? status.outdated : status.missing + status.outdated;
}

const stripTrailingSlashes = (path: string) => path.trim().replace(/\/+$/, "");

/** `path` relative to `base` ("" when equal), or null when it does not lie inside it. */
export function relativeFolderPath(base: string, path: string): string | null {
  const b = stripTrailingSlashes(base);
  const p = stripTrailingSlashes(path);
  if (b === "" || p === "") return null;
  if (b === p) return "";
  return p.startsWith(`${b}/`) ? p.slice(b.length + 1) : null;
}

export function findTreeNode(root: ScanTreeNode, rel: string): ScanTreeNode | null {
  if (rel === "") return root;
  let node: ScanTreeNode | undefined = root;
  for (const name of rel.split("/")) {
    node = node.children?.find((child) => child.isDir && child.name === name);
    if (!node) return null;
  }
  return node;
}

/** Descendants that match, breadth first, at most `limit`. */
export function searchTree(node: ScanTreeNode, test: (node: ScanTreeNode) => boolean, limit = 400): ScanTreeNode[] {
  const found: ScanTreeNode[] = [];
  const queue: ScanTreeNode[] = [...(node.children ?? [])];
  for (let i = 0; i < queue.length && found.length < limit; i++) {
    const current = queue[i];
    if (test(current)) found.push(current);
    if (current.children) queue.push(...current.children);
  }
  return found;
}

export function joinScanPath(folderPath: string, rel: string): string {
  return rel === "" ? folderPath : `${folderPath.replace(/\/+$/, "")}/${rel}`;
}

// ---- folders ----

export interface Column {
  backup: FileBackup;
  device: FileDevice | null;
  index: number;
  summary: ScanDestinationSummary;
}

export interface FolderView {
  scan: FileScanResult;
  root: ScanTreeNode;
  columns: Column[];
  inheritedFrom: FileFolder | null;
  configChanged: boolean;
}

export type ScanMap = ReadonlyMap<string, FileScanResult>;

/** Lookups of the loaded records, built once per change. */
export interface FilesIndex {
  data: FilesData;
  folders: Map<string, FileFolder>;
  devices: Map<string, FileDevice>;
  backupsById: Map<string, FileBackup>;
  /** Each folder's own backups, in the order of the loaded list. */
  backupsOf: Map<string, FileBackup[]>;
  /** Paths with "~" standing for this home folder. */
  home: string | null;
}

export function indexFiles(data: FilesData, home: string | null = null): FilesIndex {
  const backupsOf = new Map<string, FileBackup[]>();
  for (const backup of data.backups) {
    const list = backupsOf.get(backup.folderId);
    if (list) list.push(backup);
    else backupsOf.set(backup.folderId, [backup]);
  }
  return {
    data,
    folders: new Map(data.folders.map((f) => [f.id, f])),
    devices: new Map(data.devices.map((d) => [d.id, d])),
    backupsById: new Map(data.backups.map((b) => [b.id, b])),
    backupsOf,
    home,
  };
}

/** A stored path with a leading "~" read as the home folder, as the scan reads it. */
export function resolvedPath(path: string, home: string | null): string {
  const trimmed = path.trim();
  return home && trimmed.startsWith("~") ? home + trimmed.slice(1) : trimmed;
}

const relativeInside = (index: FilesIndex, base: string, path: string) =>
  relativeFolderPath(resolvedPath(base, index.home), resolvedPath(path, index.home));

/** The folder's ancestors, nearest first; a missing parent or a folder seen before ends the chain. */
export function folderAncestors(folder: FileFolder, folders: ReadonlyMap<string, FileFolder>): FileFolder[] {
  const chain: FileFolder[] = [];
  const seen = new Set<string>([folder.id]);
  let parentId = folder.parentId;
  while (parentId && !seen.has(parentId)) {
    const parent = folders.get(parentId);
    if (!parent) break;
    seen.add(parentId);
    chain.push(parent);
    parentId = parent.parentId;
  }
  return chain;
}

/** The folder and every folder below it (the choices a parent must not be taken from). */
export function folderWithDescendants(folderId: string, folders: readonly FileFolder[]): Set<string> {
  const children = new Map<string, string[]>();
  for (const f of folders) if (f.parentId) children.set(f.parentId, [...(children.get(f.parentId) ?? []), f.id]);
  const found = new Set<string>([folderId]);
  const queue = [folderId];
  while (queue.length) {
    for (const child of children.get(queue.pop()!) ?? []) {
      if (found.has(child)) continue;
      found.add(child);
      queue.push(child);
    }
  }
  return found;
}

export function scanColumns(scan: FileScanResult, index: FilesIndex, onlyFull: boolean): Column[] {
  const columns: Column[] = [];
  scan.destinations.forEach((summary, i) => {
    const backup = index.backupsById.get(summary.backupId);
    if (!backup || (onlyFull && backup.backupType !== "Completo")) return;
    columns.push({ backup, device: index.devices.get(backup.destinationDeviceId) ?? null, index: i, summary });
  });
  return columns;
}

export function folderView(folder: FileFolder, index: FilesIndex, scans: ScanMap): FolderView | null {
  const own = index.backupsOf.get(folder.id) ?? [];
  if (own.length === 0) {
    for (const ancestor of folderAncestors(folder, index.folders)) {
      const scan = scans.get(ancestor.id);
      if (!scan?.root) continue;
      const rel = relativeInside(index, ancestor.path, folder.path);
      const node = rel === null ? null : findTreeNode(scan.root, rel);
      if (node) return { scan, root: node, columns: scanColumns(scan, index, true), inheritedFrom: ancestor, configChanged: false };
    }
  }
  const scan = scans.get(folder.id);
  if (!scan?.root) return null;
  const columns = scanColumns(scan, index, false);
  const configChanged =
    scan.sourcePath !== folder.path || own.length !== columns.length || columns.some((c) => c.summary.path !== c.backup.path);
  return { scan, root: scan.root, columns, inheritedFrom: null, configChanged };
}

export function nodeStatus(node: ScanTreeNode, columns: readonly Column[]): NodeStatus {
  if (columns.length === 0) return "none";
  return combineColumnStatuses(columns.map((c) => backupColumnStatus(node.dest[c.index], c.backup.backupType, c.summary.reachable)));
}

const statusOfRecords = (backups: readonly FileBackup[]): NodeStatus =>
  backups.some((b) => b.status === "needs_update") ? "stale" : "ok";

export function recordStatus(folder: FileFolder, index: FilesIndex): NodeStatus {
  const own = index.backupsOf.get(folder.id) ?? [];
  if (own.length > 0) return statusOfRecords(own);
  for (const ancestor of folderAncestors(folder, index.folders)) {
    const full = (index.backupsOf.get(ancestor.id) ?? []).filter((b) => b.backupType === "Completo");
    if (full.length > 0) return statusOfRecords(full);
  }
  return "none";
}

export function folderStatus(folder: FileFolder, view: FolderView | null, index: FilesIndex): NodeStatus {
  return view ? nodeStatus(view.root, view.columns) : recordStatus(folder, index);
}

export function folderPendingCount(view: FolderView | null): number {
  if (!view) return 0;
  return view.columns.reduce((sum, c) => sum + pendingFileCount(view.root.dest[c.index], c.backup.backupType), 0);
}

/** The folder a scan of this folder walks: itself, or the ancestor whose path holds it. */
export function scanRootOf(folder: FileFolder, index: FilesIndex): FileFolder {
  if ((index.backupsOf.get(folder.id) ?? []).length > 0) return folder;
  const holder = folderAncestors(folder, index.folders).find(
    (ancestor) => ancestor.path.trim() !== "" && relativeInside(index, ancestor.path, folder.path) !== null,
  );
  return holder ?? folder;
}

/** The folders the scan-all button takes, in the order of the folder list. */
export function scanAllFolders(index: FilesIndex): FileFolder[] {
  return index.data.folders.filter((f) => f.path.trim() !== "" && scanRootOf(f, index).id === f.id);
}

/** The record status a scan gives a backup: none for destinations it must not change. */
export function scannedBackupStatus(result: FileScanResult, i: number, backup: FileBackup): "needs_update" | "updated" | null {
  const summary = result.destinations[i];
  if (!result.root || !summary?.reachable || backup.backupType === "Archivio storico") return null;
  const status = backupColumnStatus(result.root.dest[i], backup.backupType, true);
  return status === "stale" ? "needs_update" : status === "ok" ? "updated" : null;
}

/** Top-level folders (no parent, or a parent that does not exist), by name. */
export function topLevelFolders(index: FilesIndex, compare: (a: string, b: string) => number): FileFolder[] {
  return index.data.folders.filter((f) => !f.parentId || !index.folders.has(f.parentId)).sort((a, b) => compare(a.name, b.name));
}

export interface TreeRow {
  folder: FileFolder;
  level: number;
}

/**
 * The side bar's folder tree: top-level folders by name, each followed by its sub-folders.
 * Folders whose parents form a cycle reach no top-level folder; they follow as roots of their
 * own, each shown once.
 */
export function folderTreeRows(index: FilesIndex, compare: (a: string, b: string) => number): TreeRow[] {
  const children = new Map<string, FileFolder[]>();
  for (const f of index.data.folders) {
    if (f.parentId && index.folders.has(f.parentId)) children.set(f.parentId, [...(children.get(f.parentId) ?? []), f]);
  }
  const byName = (a: FileFolder, b: FileFolder) => compare(a.name, b.name);
  const rows: TreeRow[] = [];
  const shown = new Set<string>();
  const visit = (folder: FileFolder, level: number) => {
    if (shown.has(folder.id)) return;
    shown.add(folder.id);
    rows.push({ folder, level });
    for (const child of [...(children.get(folder.id) ?? [])].sort(byName)) visit(child, level + 1);
  };
  for (const root of topLevelFolders(index, compare)) visit(root, 0);
  for (const folder of [...index.data.folders].sort(byName)) visit(folder, 0);
  return rows;
}

import { describe, expect, it } from "vitest";
import {
  backupColumnStatus,
  combineColumnStatuses,
  folderAncestors,
  folderPendingCount,
  folderStatus,
  folderTreeRows,
  folderView,
  folderWithDescendants,
  indexFiles,
  joinScanPath,
  pendingFileCount,
  relativeFolderPath,
  scanAllFolders,
  scannedBackupStatus,
  scanRootOf,
  searchTree,
  findTreeNode,
  type ColumnStatus,
} from "./coverage";
import type { BackupType, FileBackup, FileFolder, FilesData, FileScanResult, ScanDestinationStatus, ScanTreeNode } from "./types";

const s = (present: number, missing = 0, outdated = 0, extra = 0): ScanDestinationStatus => ({ present, missing, outdated, extra });

describe("column status, combination and pending work", () => {
  const cases: [string, ScanDestinationStatus | null, BackupType, boolean, ColumnStatus, number][] = [
    ["full, complete", s(3), "Completo", true, "ok", 0],
    ["full, one missing", s(2, 1), "Completo", true, "stale", 1],
    ["full, one outdated", s(3, 0, 1), "Completo", true, "stale", 1],
    ["full, unreachable copy", s(3), "Completo", false, "unreachable", 0],
    ["full, no status", null, "Completo", true, "unreachable", 0],
    ["partial, one missing", s(2, 1), "Parziale", true, "ok", 0],
    ["partial, nothing of it copied", s(0, 3), "Parziale", true, "absent", 0],
    ["partial, one outdated", s(2, 1, 1), "Parziale", true, "stale", 1],
    ["archive, complete", s(3), "Archivio storico", true, "ok", 0],
    ["archive, one missing", s(2, 1), "Archivio storico", true, "archive", 1],
    ["archive, empty", s(0), "Archivio storico", true, "archive", 0],
  ];
  it.each(cases)("%s", (_name, status, type, reachable, column, pending) => {
    expect(backupColumnStatus(status, type, reachable)).toBe(column);
    expect(pendingFileCount(status, type)).toBe(pending);
  });

  it.each([
    [["ok", "stale"], "stale"],
    [["archive", "ok"], "ok"],
    [["unreachable", "absent"], "unknown"],
    [["archive", "absent"], "none"],
    [[], "none"],
  ] as [ColumnStatus[], string][])("%j combine to %s", (list, expected) => {
    expect(combineColumnStatuses(list)).toBe(expected);
  });
});

describe("paths inside a scan", () => {
  it.each([
    ["/a/b", "/a/b/c/d", "c/d"],
    ["/a/b/", " /a/b ", ""],
    ["/a/b", "/a/bc", null],
    ["/a/B", "/a/b/c", null],
    ["", "/a", null],
  ])("%s holds %s as %s", (base, path, rel) => expect(relativeFolderPath(base, path)).toBe(rel));

  const file = (name: string, path: string): ScanTreeNode => ({ name, path, isDir: false, size: 1, modified: 1, fileCount: 1, dest: [] });
  const dir = (name: string, path: string, children: ScanTreeNode[]): ScanTreeNode => ({
    name,
    path,
    isDir: true,
    size: 0,
    modified: 0,
    fileCount: children.length,
    dest: [],
    children,
  });
  const tree = dir("", "", [file("b", "b"), dir("docs", "docs", [file("report.txt", "docs/report.txt"), dir("old", "docs/old", [file("report-1.txt", "docs/old/report-1.txt")])])]);

  it("finds folders by path and searches breadth first with a limit", () => {
    expect(findTreeNode(tree, "docs/old")?.path).toBe("docs/old");
    expect(findTreeNode(tree, "b")).toBeNull();
    expect(findTreeNode(tree, "docs/new")).toBeNull();
    const found = searchTree(tree, (n) => n.name.includes("report"));
    expect(found.map((n) => n.path)).toEqual(["docs/report.txt", "docs/old/report-1.txt"]);
    expect(searchTree(tree, () => true, 2)).toHaveLength(2);
    expect(joinScanPath("/home/u/Docs//", "docs/a")).toBe("/home/u/Docs/docs/a");
    expect(joinScanPath("~/Docs", "")).toBe("~/Docs");
  });
});

// A parent folder with a full and a partial backup, a sub-folder without backups inside it.
function fixture(): { data: FilesData; scan: FileScanResult } {
  const folder = (id: string, parentId: string | null, path: string): FileFolder => ({
    id,
    parentId,
    name: id,
    primaryDeviceId: "mac",
    path,
    lastModifiedAt: null,
    notes: "",
    tags: [],
    createdAt: "",
    updatedAt: "",
  });
  const backup = (id: string, folderId: string, backupType: BackupType, path: string): FileBackup => ({
    id,
    folderId,
    destinationDeviceId: "nas",
    backupType,
    method: "Manuale",
    path,
    lastBackupAt: null,
    notes: "",
    status: "updated",
    createdAt: "",
    updatedAt: "",
  });
  const data: FilesData = {
    devices: [{ id: "nas", name: "NAS", type: "NAS", color: "", notes: "", createdAt: "", updatedAt: "" }],
    folders: [folder("parent", null, "~/Lavoro"), folder("sub", "parent", "/home/u/Lavoro/progetti"), folder("other", null, "")],
    backups: [backup("full", "parent", "Completo", "/mnt/nas/lavoro"), backup("part", "parent", "Parziale", "/media/u/SSD/lavoro")],
  };
  const node = (path: string, full: ScanDestinationStatus, part: ScanDestinationStatus, children?: ScanTreeNode[]): ScanTreeNode => ({
    name: path.split("/").pop() ?? "",
    path,
    isDir: Boolean(children),
    size: 10,
    modified: Date.UTC(2025, 2, 5, 22, 10),
    fileCount: 2,
    dest: [full, part],
    ...(children ? { children } : {}),
  });
  const root = node("", s(2, 1), s(1, 0, 0, 2), [node("progetti", s(2, 1), s(1), [node("progetti/a", s(1), s(1)), node("progetti/b", s(0, 1), s(0, 1))])]);
  const scan: FileScanResult = {
    folderId: "parent",
    sourcePath: "~/Lavoro",
    scannedAt: 1,
    durationMs: 1,
    sourceReachable: true,
    sourceError: null,
    skipped: 0,
    destinations: [
      { backupId: "full", path: "/mnt/nas/lavoro", reachable: true, error: null, fileCount: 1, latestModified: null },
      { backupId: "part", path: "/media/u/SSD/lavoro", reachable: true, error: null, fileCount: 1, latestModified: null },
    ],
    root,
  };
  return { data, scan };
}

describe("folder views and statuses", () => {
  it("a sub-folder without backups shows its parent's sub-tree with the full column only, and scanning it scans the parent", () => {
    const { data, scan } = fixture();
    const index = indexFiles(data, "/home/u");
    const scans = new Map([["parent", scan]]);
    const sub = index.folders.get("sub")!;
    const view = folderView(sub, index, scans)!;
    expect(view.inheritedFrom?.id).toBe("parent");
    expect(view.root.path).toBe("progetti");
    expect(view.columns.map((c) => [c.backup.id, c.index])).toEqual([["full", 0]]);
    expect(folderStatus(sub, view, index)).toBe("stale");
    expect(folderPendingCount(view)).toBe(1);
    expect(scanRootOf(sub, index).id).toBe("parent");
    expect(scanAllFolders(index).map((f) => f.id)).toEqual(["parent"]);

    // Without the home folder "~/Lavoro" does not hold the sub-folder's absolute path.
    const noHome = indexFiles(data, null);
    expect(folderView(sub, noHome, scans)).toBeNull();
    expect(scanRootOf(sub, noHome).id).toBe("sub");
  });

  it("the parent's own view: one missing file in the full copy is stale; a changed backup path marks the view changed", () => {
    const { data, scan } = fixture();
    const index = indexFiles(data);
    const parent = index.folders.get("parent")!;
    const view = folderView(parent, index, new Map([["parent", scan]]))!;
    expect([view.columns.length, view.configChanged, folderStatus(parent, view, index)]).toEqual([2, false, "stale"]);

    const moved = { ...data, backups: data.backups.map((b) => (b.id === "full" ? { ...b, path: "/mnt/nas2" } : b)) };
    expect(folderView(parent, indexFiles(moved), new Map([["parent", scan]]))?.configChanged).toBe(true);
  });

  it("without a scan the records decide: own backups, else the nearest ancestor's full backups, else none", () => {
    const { data } = fixture();
    const index = indexFiles({ ...data, backups: data.backups.map((b) => (b.id === "full" ? { ...b, status: "needs_update" as const } : b)) });
    expect(folderStatus(index.folders.get("parent")!, null, index)).toBe("stale");
    expect(folderStatus(index.folders.get("sub")!, null, index)).toBe("stale");
    expect(folderStatus(index.folders.get("other")!, null, index)).toBe("none");
    const onlyPartial = indexFiles({ ...data, backups: data.backups.filter((b) => b.id === "part") });
    expect(folderStatus(onlyPartial.folders.get("sub")!, null, onlyPartial)).toBe("none");
  });

  it("a scan writes back stale and ok, leaves archives, absent partial copies and unreachable copies alone", () => {
    const { data, scan } = fixture();
    const [full, part] = data.backups;
    expect(scannedBackupStatus(scan, 0, full)).toBe("needs_update");
    expect(scannedBackupStatus(scan, 1, part)).toBe("updated");
    expect(scannedBackupStatus(scan, 0, { ...full, backupType: "Archivio storico" })).toBeNull();
    const absent = { ...scan, root: { ...scan.root!, dest: [s(2, 1), s(0, 3)] } };
    expect(scannedBackupStatus(absent, 1, part)).toBeNull();
    const away = { ...scan, destinations: [{ ...scan.destinations[0], reachable: false }, scan.destinations[1]] };
    expect(scannedBackupStatus(away, 0, full)).toBeNull();
    expect(scannedBackupStatus({ ...scan, root: null }, 1, part)).toBeNull();
  });
});

describe("folder tree with a cycle in the records", () => {
  const f = (id: string, parentId: string | null): FileFolder => ({
    id,
    parentId,
    name: id,
    primaryDeviceId: "d",
    path: "",
    lastModifiedAt: null,
    notes: "",
    tags: [],
    createdAt: "",
    updatedAt: "",
  });
  const data: FilesData = { devices: [], backups: [], folders: [f("root", null), f("child", "root"), f("a", "b"), f("b", "a"), f("c", "a")] };
  const index = indexFiles(data);
  const compare = (x: string, y: string) => x.localeCompare(y);

  it("the walk up stops where it began", () => {
    expect(folderAncestors(index.folders.get("c")!, index.folders).map((x) => x.id)).toEqual(["a", "b"]);
    expect(folderAncestors(index.folders.get("a")!, index.folders).map((x) => x.id)).toEqual(["b"]);
  });

  it("every folder appears in the side bar once, the cycle's too", () => {
    expect(folderTreeRows(index, compare).map((r) => `${r.folder.id}:${r.level}`)).toEqual(["root:0", "child:1", "a:0", "b:1", "c:1"]);
  });

  it("a folder's own descendants are not offered as its parent", () => {
    expect([...folderWithDescendants("root", data.folders)].sort()).toEqual(["child", "root"]);
    expect([...folderWithDescendants("a", data.folders)].sort()).toEqual(["a", "b", "c"]);
  });
});

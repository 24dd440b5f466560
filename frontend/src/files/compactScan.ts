// The scan's compact answer, expanded to the full result that the host stores. A file is
// [name, size, modified, copy...] with each copy 0 (none there) or [size, modified]; a folder
// is [name, [children...]] followed, when any is not 0, by its own extra count for each copy.
// Paths, folder sums and every copy's counts follow from these and the copies' reachability.
import type { FileScanResult, ScanDestinationStatus, ScanTreeNode } from "./types";

type CompactCopy = 0 | [size: number, modified: number];
type CompactFile = [name: string, size: number, modified: number | null, ...copies: CompactCopy[]];
type CompactFolder = [name: string, children: CompactNode[], ...extra: number[]];
export type CompactNode = CompactFile | CompactFolder;

export interface CompactScanAnswer extends Omit<FileScanResult, "root"> {
  root: CompactNode | ScanTreeNode | null;
}

/** A copy this much older than the source still counts as up to date (coarse file-system clocks). */
const MODIFIED_TOLERANCE_MS = 2000;

function fileNode(node: CompactFile, path: string, reachable: readonly boolean[]): ScanTreeNode {
  const size = node[1];
  const modified = node[2];
  const sourceModified = modified ?? 0;
  const dest: ScanDestinationStatus[] = new Array<ScanDestinationStatus>(reachable.length);
  for (let i = 0; i < reachable.length; i++) {
    const copy = node[3 + i] as CompactCopy | undefined;
    if (!reachable[i]) dest[i] = { present: 0, missing: 0, outdated: 0, extra: 0 };
    else if (!copy) dest[i] = { present: 0, missing: 1, outdated: 0, extra: 0 };
    else {
      const copySize = copy[0];
      const copyModified = copy[1];
      const outdated = copySize !== size || sourceModified > copyModified + MODIFIED_TOLERANCE_MS ? 1 : 0;
      dest[i] = { present: 1, missing: 0, outdated, extra: 0, size: copySize, modified: copyModified };
    }
  }
  return { name: node[0], path, isDir: false, size, modified, fileCount: 1, dest };
}

function folderNode(node: CompactFolder, path: string, reachable: readonly boolean[]): ScanTreeNode {
  const compactChildren = node[1];
  const dest: ScanDestinationStatus[] = new Array<ScanDestinationStatus>(reachable.length);
  for (let i = 0; i < reachable.length; i++) dest[i] = { present: 0, missing: 0, outdated: 0, extra: (node[2 + i] as number | undefined) ?? 0 };
  let size = 0;
  let fileCount = 0;
  let modified: number | null = null;
  const children: ScanTreeNode[] = new Array<ScanTreeNode>(compactChildren.length);
  const prefix = path === "" ? "" : path + "/";
  for (let c = 0; c < compactChildren.length; c++) {
    const child = compactChildren[c];
    const expanded = expandNode(child, prefix + child[0], reachable);
    children[c] = expanded;
    size += expanded.size;
    fileCount += expanded.fileCount;
    if (expanded.modified !== null && (modified === null || expanded.modified > modified)) modified = expanded.modified;
    for (let i = 0; i < dest.length; i++) {
      const from = expanded.dest[i];
      const to = dest[i];
      to.present += from.present;
      to.missing += from.missing;
      to.outdated += from.outdated;
      to.extra += from.extra;
    }
  }
  const folder: ScanTreeNode = { name: node[0], path, isDir: true, size, modified, fileCount, dest };
  if (children.length > 0) folder.children = children;
  return folder;
}

function expandNode(node: CompactNode, path: string, reachable: readonly boolean[]): ScanTreeNode {
  return typeof node[1] === "object" ? folderNode(node as CompactFolder, path, reachable) : fileNode(node as CompactFile, path, reachable);
}

/** The full result of a compact answer; an answer already in full form is kept as it is. */
export function expandCompactScan(answer: CompactScanAnswer): FileScanResult {
  const { root } = answer;
  if (!Array.isArray(root)) return answer as FileScanResult;
  const reachable = answer.destinations.map((d) => d.reachable);
  return { ...answer, root: expandNode(root, "", reachable) };
}

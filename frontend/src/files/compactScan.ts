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

const emptyStatus = (extra = 0): ScanDestinationStatus => ({ present: 0, missing: 0, outdated: 0, extra });

function fileNode(node: CompactFile, path: string, reachable: readonly boolean[]): ScanTreeNode {
  const [name, size, modified] = node;
  const dest = reachable.map((walked, i): ScanDestinationStatus => {
    const copy = node[3 + i] as CompactCopy | undefined;
    if (!walked) return emptyStatus();
    if (!copy) return { present: 0, missing: 1, outdated: 0, extra: 0 };
    const [copySize, copyModified] = copy;
    const outdated = copySize !== size || (modified ?? 0) > copyModified + MODIFIED_TOLERANCE_MS ? 1 : 0;
    return { present: 1, missing: 0, outdated, extra: 0, size: copySize, modified: copyModified };
  });
  return { name, path, isDir: false, size, modified, fileCount: 1, dest };
}

function folderNode(node: CompactFolder, path: string, reachable: readonly boolean[]): ScanTreeNode {
  const [name, compactChildren] = node;
  const dest = reachable.map((_, i) => emptyStatus((node[2 + i] as number | undefined) ?? 0));
  let size = 0;
  let fileCount = 0;
  let modified: number | null = null;
  const children = compactChildren.map((child) => {
    const expanded = expandNode(child, path === "" ? child[0] : `${path}/${child[0]}`, reachable);
    size += expanded.size;
    fileCount += expanded.fileCount;
    if (expanded.modified !== null && (modified === null || expanded.modified > modified)) modified = expanded.modified;
    expanded.dest.forEach((status, i) => {
      dest[i].present += status.present;
      dest[i].missing += status.missing;
      dest[i].outdated += status.outdated;
      dest[i].extra += status.extra;
    });
    return expanded;
  });
  const folder: ScanTreeNode = { name, path, isDir: true, size, modified, fileCount, dest };
  if (children.length > 0) folder.children = children;
  return folder;
}

function expandNode(node: CompactNode, path: string, reachable: readonly boolean[]): ScanTreeNode {
  return Array.isArray(node[1]) ? folderNode(node as CompactFolder, path, reachable) : fileNode(node as CompactFile, path, reachable);
}

/** The full result of a compact answer; an answer already in full form is kept as it is. */
export function expandCompactScan(answer: CompactScanAnswer): FileScanResult {
  const { root } = answer;
  if (!Array.isArray(root)) return answer as FileScanResult;
  const reachable = answer.destinations.map((d) => d.reachable);
  return { ...answer, root: expandNode(root, "", reachable) };
}

import { describe, expect, it } from "vitest";
import type { Column } from "../coverage";
import type { ScanTreeNode } from "../types";
import { listRows, nextSort, pathInView, type SortState } from "./FileList";

const node = (path: string, size: number, children?: ScanTreeNode[]): ScanTreeNode => ({
  name: path.split("/").pop()!,
  path,
  isDir: Boolean(children),
  size,
  modified: size,
  fileCount: 1,
  dest: [{ present: 1, missing: path.includes("report") ? 1 : 0, outdated: 0, extra: 0 }],
  ...(children ? { children } : {}),
});
const root = node("", 0, [
  node("file10.txt", 5),
  node("file2.txt", 50),
  node("zeta", 1, [node("zeta/report-old.txt", 7), node("zeta/inner", 2, [node("zeta/inner/report.txt", 3)])]),
  node("alpha", 9, []),
]);
const column = { backup: { backupType: "Completo" }, index: 0, summary: { reachable: true } } as unknown as Column;
const collator = new Intl.Collator("en-US", { numeric: true });
const names = (rows: ScanTreeNode[]) => rows.map((r) => r.name);

describe("list of a tree folder", () => {
  it("sort keys: the same key flips, size starts descending, name ascending", () => {
    let sort: SortState = { key: "name", descending: false };
    sort = nextSort(sort, "size");
    expect(sort).toEqual({ key: "size", descending: true });
    expect(names(listRows(root, [column], "", false, sort, collator))).toEqual(["alpha", "zeta", "file2.txt", "file10.txt"]);
    sort = nextSort(sort, "size");
    expect(names(listRows(root, [column], "", false, sort, collator))).toEqual(["zeta", "alpha", "file10.txt", "file2.txt"]);
    sort = nextSort(sort, "name");
    expect(sort).toEqual({ key: "name", descending: false });
    expect(names(listRows(root, [column], "", false, sort, collator))).toEqual(["alpha", "zeta", "file2.txt", "file10.txt"]);
  });

  it("a search lists matches from every level, folders first; the switch keeps only stale rows", () => {
    const sort: SortState = { key: "name", descending: false };
    const found = listRows(root, [column], " REPORT ", false, sort, collator);
    expect(found.map((r) => pathInView(root, r))).toEqual(["zeta/report-old.txt", "zeta/inner/report.txt"]);
    expect(names(listRows(root, [column], "in", false, sort, collator))).toEqual(["inner"]);
    expect(names(listRows(root, [column], "", true, sort, collator))).toEqual([]);
    expect(names(listRows(root.children![2], [column], "", true, sort, collator))).toEqual(["report-old.txt"]);
    expect(pathInView(root.children![2], root.children![2].children![1].children![0])).toBe("inner/report.txt");
  });
});

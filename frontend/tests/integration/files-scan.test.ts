// The files page's scan through the real host: the compact answer, expanded in the page, is
// the result the host computed and stored, field for field and byte for byte.
import { mkdirSync, mkdtempSync, readFileSync, rmSync, utimesSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { invokeCommand } from "../../src/host";
import { scanBackupFolder } from "../../src/files/hostCommands";
import type { FileBackup, FileFolder, FileScanResult, ScanTreeNode } from "../../src/files/types";
import { startHarness, type Harness } from "../harness";

vi.setConfig({ testTimeout: 60_000, hookTimeout: 60_000 });

let host: Harness;
let trees: string;
beforeAll(async () => {
  host = await startHarness();
  trees = mkdtempSync(join(tmpdir(), "kelvara-scan-"));
});
afterAll(async () => {
  rmSync(trees, { recursive: true, force: true });
  await host.stop();
});

const T = 1_700_000_000_000;
// relative path -> [size, modified ms]
type Files = Record<string, [number, number]>;

function lay(root: string, files: Files): string {
  mkdirSync(root, { recursive: true });
  for (const [path, [size, modified]] of Object.entries(files)) {
    const file = join(root, path);
    if (path.endsWith("/")) {
      mkdirSync(file, { recursive: true });
      continue;
    }
    mkdirSync(dirname(file), { recursive: true });
    writeFileSync(file, "x".repeat(size));
    // Half a millisecond over, so that the float seconds truncate to the intended millisecond.
    utimesSync(file, (modified + 0.5) / 1000, (modified + 0.5) / 1000);
  }
  return root;
}

const folder = (id: string, path: string) => ({ id, path }) as FileFolder;
const backup = (id: string, path: string) => ({ id, path }) as FileBackup;

function find(node: ScanTreeNode | null | undefined, path: string): ScanTreeNode | undefined {
  if (!node || node.path === path) return node ?? undefined;
  for (const child of node.children ?? []) {
    const found = find(child, path);
    if (found) return found;
  }
  return undefined;
}

// [present, missing, outdated, extra] of each copy
const counts = (node: ScanTreeNode | undefined) => node?.dest.map((s) => [s.present, s.missing, s.outdated, s.extra]);

const source: Files = {
  "same.txt": [3, T],
  "older-2000.txt": [3, T],
  "older-2001.txt": [3, T],
  "newer.txt": [3, T],
  "resized.txt": [3, T],
  "gone.txt": [3, T],
  'a/"quoted" è.txt': [5, T + 7],
  "a/deep/f.txt": [1, T - 9],
  "empty/": [0, 0],
  "Foto.JPG": [2, T],
};
const copy: Files = {
  "same.txt": [3, T],
  "older-2000.txt": [3, T - 2000],
  "older-2001.txt": [3, T - 2001],
  "newer.txt": [3, T + 60_000],
  "resized.txt": [4, T],
  'a/"quoted" è.txt': [5, T + 7],
  "a/b/c.txt": [1, T],
  "foto.jpg": [2, T],
  "only/here.txt": [1, T],
};

describe("a scan from the files page", () => {
  const cases: {
    name: string;
    source: Files | null;
    copies: (Files | "absent" | "blank")[];
    check: (result: FileScanResult) => void;
  }[] = [
    {
      name: "present, missing, outdated within and beyond the tolerance, extra, and a copy that cannot be reached",
      source,
      copies: [copy, "absent", "blank"],
      check: (r) => {
        const files = (path: string) => counts(find(r.root, path));
        expect(files("same.txt")).toEqual([[1, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0]]);
        expect(files("older-2000.txt")?.[0]).toEqual([1, 0, 0, 0]);
        expect(files("older-2001.txt")?.[0]).toEqual([1, 0, 1, 0]);
        expect(files("newer.txt")?.[0]).toEqual([1, 0, 0, 0]);
        expect(files("resized.txt")?.[0]).toEqual([1, 0, 1, 0]);
        expect(files("gone.txt")?.[0]).toEqual([0, 1, 0, 0]);
        expect(files("Foto.JPG")?.[0]).toEqual([0, 1, 0, 0]);
        expect(find(r.root, "resized.txt")?.dest[0]).toMatchObject({ size: 4, modified: T });
        expect(files("a")?.[0]).toEqual([1, 1, 0, 1]);
        expect(files("empty")?.[0]).toEqual([0, 0, 0, 0]);
        expect(files("")).toEqual([[6, 3, 2, 3], [0, 0, 0, 0], [0, 0, 0, 0]]);
        expect(find(r.root, "")).toMatchObject({ fileCount: 9, size: 26, modified: T + 7 });
        expect(find(r.root, "a")).toMatchObject({ fileCount: 2, size: 6, modified: T + 7 });
        expect(find(r.root, "empty")).toMatchObject({ fileCount: 0, modified: null });
        expect(find(r.root, "empty")).not.toHaveProperty("children");
        expect(r.destinations.map((d) => [d.reachable, d.fileCount, d.error === null])).toEqual([
          [true, 9, true],
          [false, 0, false],
          [false, 0, false],
        ]);
      },
    },
    {
      name: "an empty source: every file of the copy is extra on the root",
      source: {},
      copies: [copy],
      check: (r) => {
        expect(counts(r.root ?? undefined)).toEqual([[0, 0, 0, 9]]);
        expect(r.root).toMatchObject({ fileCount: 0, modified: null, size: 0 });
        expect(r.root).not.toHaveProperty("children");
      },
    },
    {
      name: "a source that cannot be read",
      source: null,
      copies: [copy],
      check: (r) => {
        expect(r.root).toBeNull();
        expect(r.sourceReachable).toBe(false);
        expect(r.destinations[0].error).toBe("source unavailable");
      },
    },
    {
      name: "no copies",
      source,
      copies: [],
      check: (r) => expect(find(r.root, "a/deep/f.txt")).toMatchObject({ dest: [], size: 1, modified: T - 9 }),
    },
  ];

  it.each(cases.map((c, i) => ({ ...c, id: `case-${i}` })))("$name", async ({ id, source, copies, check }) => {
    const base = join(trees, id);
    const sourcePath = source ? lay(join(base, "src"), source) : join(base, "absent-source");
    const backups = copies.map((files, i) =>
      backup(`b${i}`, files === "blank" ? "  " : files === "absent" ? join(base, "absent") : lay(join(base, `copy${i}`), files)),
    );
    const result = await scanBackupFolder(folder(id, sourcePath), backups);

    // What the host stored from the same scan, and what it answers in full.
    const storedText = readFileSync(join(host.root, "data", "com.dravin.quorvel", "file-scans", `${id}.json`), "utf8");
    expect(JSON.stringify(result)).toBe(storedText);
    const full = await invokeCommand<FileScanResult>("scan_backup_folder", {
      folderId: id,
      sourcePath,
      destinations: backups.map((b) => ({ backupId: b.id, path: b.path })),
    });
    expect({ ...result, scannedAt: 0, durationMs: 0 }).toEqual({ ...full, scannedAt: 0, durationMs: 0 });
    check(result);
  });
});

import { describe, expect, it } from "vitest";
import { runScans, type ScanProgressState } from "./scanRun";
import type { FileFolder, FileScanResult } from "./types";

const folder = (id: string): FileFolder => ({
  id,
  parentId: null,
  name: id.toUpperCase(),
  primaryDeviceId: "d",
  path: `/${id}`,
  lastModifiedAt: null,
  notes: "",
  tags: [],
  createdAt: "",
  updatedAt: "",
});
const result = (id: string) => ({ folderId: id }) as FileScanResult;

function recorder(fail: Record<string, string> = {}) {
  const log: string[] = [];
  const progress: (ScanProgressState | null)[] = [];
  let cancel = false;
  const steps = {
    scan: async (f: FileFolder) => {
      log.push(`scan ${f.id}`);
      await Promise.resolve();
      if (fail[f.id]) throw new Error(fail[f.id]);
      return result(f.id);
    },
    apply: async (f: FileFolder) => {
      log.push(`apply ${f.id}`);
      await Promise.resolve();
    },
    cancelRequested: () => cancel,
    setProgress: (p: ScanProgressState | null) => progress.push(p),
    failed: (f: FileFolder, error: unknown) => log.push(`failed ${f.id}: ${(error as Error).message}`),
  };
  return { log, progress, steps, requestCancel: () => (cancel = true) };
}

describe("scan runs", () => {
  it("scan one folder after another, with the queue in the progress, and clear it at the end", async () => {
    const r = recorder();
    await runScans([folder("a"), folder("b"), folder("c")], r.steps);
    expect(r.log).toEqual(["scan a", "apply a", "scan b", "apply b", "scan c", "apply c"]);
    expect(r.progress.map((p) => p && [p.folderName, p.remaining, p.phase, p.files])).toEqual([
      ["A", 2, "source", 0],
      ["B", 1, "source", 0],
      ["C", 0, "source", 0],
      null,
    ]);
  });

  it("a cancel during the second of three stops the run quietly; the third is not scanned", async () => {
    const r = recorder({ b: "cancelled" });
    const scan = r.steps.scan;
    r.steps.scan = (f) => {
      if (f.id === "b") r.requestCancel();
      return scan(f);
    };
    await runScans([folder("a"), folder("b"), folder("c")], r.steps);
    expect(r.log).toEqual(["scan a", "apply a", "scan b"]);
    expect(r.progress.at(-1)).toBeNull();
  });

  it("a failed scan is reported and the run goes on; a cancel that came after a scan ended still stops the queue", async () => {
    const r = recorder({ a: "source unreadable" });
    await runScans([folder("a"), folder("b")], r.steps);
    expect(r.log).toEqual(["scan a", "failed a: source unreadable", "scan b", "apply b"]);

    const late = recorder();
    const apply = late.steps.apply;
    late.steps.apply = async (f) => {
      late.requestCancel();
      await apply(f);
    };
    await runScans([folder("a"), folder("b")], late.steps);
    expect(late.log).toEqual(["scan a", "apply a"]);
  });
});

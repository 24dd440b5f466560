import { describe, expect, it } from "vitest";
import { mergeStoredScans } from "./storedScans";
import type { FileScanResult } from "./types";

const result = (folderId: string, scannedAt: number): FileScanResult => ({
  folderId,
  sourcePath: `/data/${folderId}`,
  scannedAt,
  durationMs: 1,
  sourceReachable: true,
  sourceError: null,
  skipped: 0,
  destinations: [],
  root: null,
});

describe("stored scans read again", () => {
  const shown = new Map([
    ["a", result("a", 1)],
    ["b", result("b", 1)],
    ["c", result("c", 1)],
  ]);
  const known = { a: "1-10-100", b: "2-10-100", c: "3-10-100" };

  it("keeps what did not change, takes what was read, and drops what is no longer stored", () => {
    // "a" unchanged, "b" stored again (after a scan that ended with the page closed), "c" gone, "d" new.
    const merged = mergeStoredScans(shown, known, {
      stamps: { a: "1-10-100", b: "9-12-200", d: "4-10-100" },
      results: [result("b", 2), result("d", 2)],
    });
    expect([...merged].map(([id, scan]) => [id, scan.scannedAt])).toEqual([
      ["a", 1],
      ["b", 2],
      ["d", 2],
    ]);
    expect(merged.get("a")).toBe(shown.get("a"));
  });

  it("a changed file that no longer holds a result drops it rather than keep the old one", () => {
    const merged = mergeStoredScans(shown, known, { stamps: { ...known, b: "9-3-200" }, results: [[1, 2] as unknown as FileScanResult] });
    expect([...merged.keys()]).toEqual(["a", "c"]);
  });

  it("the first read takes everything; a folder scanned meanwhile keeps its newer result", () => {
    const fresh = new Map([["b", result("b", 5)]]);
    const merged = mergeStoredScans(fresh, {}, { stamps: { a: "1", b: "2" }, results: [result("a", 1), result("b", 1)] }, new Set(["b"]));
    expect([...merged].map(([id, scan]) => [id, scan.scannedAt])).toEqual([
      ["a", 1],
      ["b", 5],
    ]);
  });
});

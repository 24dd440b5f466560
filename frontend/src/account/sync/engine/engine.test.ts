// The engine's pure rules: the sync window, batches and push confirmation, table ownership.
import { describe, expect, it } from "vitest";
import { cutoffDate, rowDate } from "./cutoff";
import { moduleOfTable, tablesOf } from "./descriptors";
import { buildPushBatches, isPushAccepted, type PushedRow } from "./push";

describe("sync window", () => {
  it.each([
    ["2026-05-15T10:00:00.000Z", "2026-02-15"],
    ["2026-05-31T10:00:00.000Z", "2026-03-03"],
    ["2026-03-31T23:59:00.000Z", "2025-12-31"],
    ["2024-05-30T00:00:00.000Z", "2024-03-01"],
  ])("three months before %s is %s", (now, expected) => {
    expect(cutoffDate(new Date(now))).toBe(expected);
  });

  it("dates a pulled row by its date, its workout day or its quarter's last day", () => {
    expect(rowDate("tracker_entries", { date: "2026-01-02" })).toBe("2026-01-02");
    expect(rowDate("workout_sessions", { performed_on: "2026-01-03", date: "" })).toBe("2026-01-03");
    expect(rowDate("quarter_goals", { year: 2026, quarter: 2 })).toBe("2026-06-30");
    expect(rowDate("quarter_goals", { year: 2026, quarter: 4 })).toBe("2026-12-31");
    expect(rowDate("workout_exercises", { id: "x" })).toBeNull();
  });
});

describe("push batches", () => {
  const row = (i: number): PushedRow => ({ tableName: "tasks", rowId: `r${i}`, encryptedData: "x", clientUpdatedAt: "t" });
  it("sends rows in fifties, then tombstones in two hundreds", () => {
    const batches = buildPushBatches({
      rows: Array.from({ length: 120 }, (_, i) => row(i)),
      tombstones: Array.from({ length: 450 }, (_, i) => ({ tableName: "tasks", rowId: `d${i}`, deletedAt: "t" })),
    });
    expect(batches.map((batch) => [batch.rows.length, batch.tombstones.length])).toEqual([[50, 0], [50, 0], [20, 0], [0, 200], [0, 200], [0, 50]]);
    expect(batches[1].rows[0].rowId).toBe("r50");
  });

  it.each([
    ["48 accepted and 2 expired of 50", { rowsAccepted: 48, rowsExpired: 2 }, 50, true],
    ["49 accepted of 50", { rowsAccepted: 49 }, 50, false],
    ["ok false", { ok: false, rowsAccepted: 50 }, 50, false],
    ["no count for ordinary rows", { ok: true }, 50, true],
    ["a fractional count", { rowsAccepted: 49.5, rowsExpired: 0.5 }, 50, false],
    ["a negative expiry", { rowsAccepted: 51, rowsExpired: -1 }, 50, false],
    ["a tombstone batch whatever the answer", { ok: false }, 0, true],
  ])("%s", (_case, answer, count, accepted) => {
    expect(isPushAccepted(answer, Array.from({ length: count }, (_, i) => row(i)))).toBe(accepted);
  });

  it("asks for a count when tax records are in the batch", () => {
    expect(isPushAccepted({ ok: true }, [{ ...row(0), tableName: "wallet_tax_records" }])).toBe(false);
  });
});

describe("tables", () => {
  it("gives a shared table to the first module of the list at hand, and lists each table once", () => {
    expect(moduleOfTable("subscriptions")).toBe("subscriptions");
    expect(moduleOfTable("subscriptions", ["wallet", "reading"])).toBe("wallet");
    expect(moduleOfTable("tasks", ["wallet"])).toBeNull();
    const tables = tablesOf(["subscriptions", "wallet"]).map((table) => table.table);
    expect(tables.filter((name) => name === "subscriptions")).toHaveLength(1);
    expect(tables).toHaveLength(11);
  });
});

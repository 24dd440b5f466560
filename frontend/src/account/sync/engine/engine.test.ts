// The engine's pure rules: the sync window, batches and push confirmation, table ownership,
// and the rule that settles two versions of a row.
import { describe, expect, it } from "vitest";
import { resolveRow, resolveTombstone, rowVersion, sameRow, type LocalState, type Resolution } from "./conflicts";
import { cutoffDate, rowDate } from "./cutoff";
import { moduleOfTable, tableDescriptor, tablesOf } from "./descriptors";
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

  it.each<[string, string, Record<string, unknown>, string | null]>([
    ["a goal of a year before 1000, padded", "quarter_goals", { year: 999, quarter: 1 }, "0999-03-31"],
    ["a goal of the third quarter", "quarter_goals", { year: 2026, quarter: 3 }, "2026-09-30"],
    ["a goal of an unknown quarter, at the year's end", "quarter_goals", { year: 2026, quarter: 7 }, "2026-12-31"],
    ["another table with a year column, undated", "reading_items", { year: 2020, quarter: 1 }, null],
    ["a workout day that is not text, undated", "workout_sessions", { performed_on: 20260103 }, null],
    ["a date that is not text, undated", "tracker_entries", { date: 20260102 }, null],
    ["a goal whose year is not a number, undated", "quarter_goals", { year: "2026", quarter: 1 }, null],
    ["an empty date, by its workout day", "workout_sessions", { date: "", performed_on: "2026-01-03" }, "2026-01-03"],
  ])("dates %s", (_case, table, row, expected) => {
    expect(rowDate(table, row)).toBe(expected);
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
    ["48 accepted and 2 refused as stale with their winners", { rowsAccepted: 48, rowsStale: 2, stale: [{}, {}] }, 50, true],
    ["2 refused as stale without the winners", { rowsAccepted: 48, rowsStale: 2 }, 50, false],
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

describe("one rule for two versions of a row", () => {
  const tasks = tableDescriptor("tasks")!;
  const items = tableDescriptor("outfit_items")!;
  const at = (hour: number) => `2026-03-01T${String(hour).padStart(2, "0")}:00:00.000Z`;
  const task = (hour: number, title = "t") => ({ id: "t1", title, updated_at: at(hour) });
  const local = (state: Partial<LocalState>): LocalState => ({ row: null, deletedAt: null, pending: false, ...state });

  it.each<[string, LocalState, Record<string, unknown>, Resolution]>([
    ["a later remote edit is taken", local({ row: task(9), pending: true }), task(10), "take"],
    ["an earlier remote edit loses to an unsent local one", local({ row: task(10), pending: true }), task(9), "keep"],
    ["an earlier remote edit loses to a sent local one, which goes again", local({ row: task(10) }), task(9), "push"],
    ["a tie keeps the unsent local edit", local({ row: task(9, "mine"), pending: true }), task(9, "theirs"), "keep"],
    ["a tie with nothing unsent takes the service's version", local({ row: task(9, "mine") }), task(9, "theirs"), "take"],
    ["the same version is nothing to do", local({ row: task(9) }), task(9), "same"],
    ["an edit later than the local deletion brings the row back", local({ deletedAt: at(9), pending: true }), task(10), "take"],
    ["an edit as old as the local deletion loses", local({ deletedAt: at(9), pending: true }), task(9), "keep"],
    ["a new row is taken", local({}), task(9), "take"],
  ])("%s", (_case, state, remote, expected) => {
    expect(resolveRow(tasks, state, remote, rowVersion(tasks, remote))).toBe(expected);
  });

  it.each<[string, LocalState, string, Resolution]>([
    ["a deletion later than the local edit wins", local({ row: task(9), pending: true }), at(10), "take"],
    ["a deletion as late as the local edit wins", local({ row: task(9), pending: true }), at(9), "take"],
    ["a deletion older than the unsent local edit loses", local({ row: task(10), pending: true }), at(9), "keep"],
    ["a deletion older than the sent local edit loses, which goes again", local({ row: task(10) }), at(9), "push"],
    ["a deletion of a row already gone is nothing to do", local({ deletedAt: at(8) }), at(9), "same"],
  ])("%s", (_case, state, deletedAt, expected) => {
    expect(resolveTombstone(tasks, state, deletedAt)).toBe(expected);
  });

  it("judges a row without a change time of its own by its unsent change alone, and by the time it travelled with", () => {
    const item = { id: "i1", outfit_id: "o1" };
    expect(resolveRow(items, local({ row: item, pending: true }), { ...item, outfit_id: "o2" }, "x")).toBe("keep");
    expect(resolveRow(items, local({ row: item }), { ...item, outfit_id: "o2" }, "x")).toBe("take");
    expect(resolveTombstone(items, local({ row: item }), at(1))).toBe("take");
    expect(rowVersion(items, item, at(3))).toBe(at(3));
    expect(resolveRow(items, local({ deletedAt: at(2), pending: true }), item, rowVersion(items, item, at(3)))).toBe("take");
  });

  it("compares values as the database gives them back", () => {
    expect(sameRow({ id: "a", done: 1, price: 2, note: null }, { id: "a", done: true, price: 2.0, note: null })).toBe(true);
    expect(sameRow({ id: "a", note: "" }, { id: "a", note: null })).toBe(false);
  });
});

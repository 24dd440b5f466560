import { afterEach, describe, expect, it } from "vitest";
import { installRecordingBridge } from "../../tests/recording-bridge";
import { SqlDatabase } from "./sql";

function gate(): { open: () => void; opened: Promise<void> } {
  let open = () => {};
  const opened = new Promise<void>((resolve) => (open = resolve));
  return { open, opened };
}

describe("SqlDatabase transactions", () => {
  afterEach(() => {
    globalThis.__KELVARA__ = undefined;
  });

  const queries = (calls: { cmd: string; args: Record<string, unknown> }[]) =>
    calls.map((call) => `${String(call.args.db)} ${String(call.args.query)}`);

  it("holds back other statements of the same database until the transaction ends", async () => {
    const { calls } = installRecordingBridge(() => [1, 0]);
    const db = new SqlDatabase("sqlite:a.db");
    const step = gate();
    const transaction = db.transaction(async (tx) => {
      await tx.execute("INSERT 1");
      await step.opened;
      await tx.execute("INSERT 2");
      return "done";
    });
    await Promise.resolve();
    const outside = new SqlDatabase("sqlite:a.db").execute("INSERT outside");
    const otherDatabase = new SqlDatabase("sqlite:b.db").select("SELECT other");
    await otherDatabase;
    step.open();
    await expect(transaction).resolves.toBe("done");
    await outside;
    expect(queries(calls)).toEqual([
      "sqlite:a.db BEGIN IMMEDIATE",
      "sqlite:b.db SELECT other",
      "sqlite:a.db INSERT 1",
      "sqlite:a.db INSERT 2",
      "sqlite:a.db COMMIT",
      "sqlite:a.db INSERT outside",
    ]);
  });

  it("rolls back, passes the failure on and releases waiting statements", async () => {
    const { calls } = installRecordingBridge((_cmd, args) => {
      if (args.query === "BAD") throw new Error("no such table: x");
      return [0, 0];
    });
    const db = new SqlDatabase("sqlite:a.db");
    const transaction = db.transaction(async (tx) => {
      await tx.execute("BAD");
    });
    const outside = db.execute("INSERT outside");
    await expect(transaction).rejects.toThrow("no such table: x");
    await outside;
    expect(queries(calls)).toEqual([
      "sqlite:a.db BEGIN IMMEDIATE",
      "sqlite:a.db BAD",
      "sqlite:a.db ROLLBACK",
      "sqlite:a.db INSERT outside",
    ]);
  });

  it("runs queued transactions one after the other and refuses nesting", async () => {
    const { calls } = installRecordingBridge(() => [0, 0]);
    const db = new SqlDatabase("sqlite:a.db");
    const first = db.transaction(async (tx) => {
      await tx.execute("ONE");
      await expect(tx.transaction(async () => {})).rejects.toThrow("nested");
    });
    const second = db.transaction((tx) => tx.execute("TWO"));
    await Promise.all([first, second]);
    expect(queries(calls).map((q) => q.split(" ").slice(1).join(" "))).toEqual([
      "BEGIN IMMEDIATE",
      "ONE",
      "COMMIT",
      "BEGIN IMMEDIATE",
      "TWO",
      "COMMIT",
    ]);
  });
});

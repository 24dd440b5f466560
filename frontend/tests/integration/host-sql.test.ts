// SqlDatabase through the real host's database bridge.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { batchExecuted, batchRows, SqlDatabase } from "../../src/host";
import { startHarness, type Harness } from "../harness";

let host: Harness;
beforeAll(async () => {
  host = await startHarness();
});
afterAll(() => host.stop());

describe("SqlDatabase", () => {
  it("loads a database under the URL the bridge answers, also a second time", async () => {
    const first = await SqlDatabase.load("sqlite:handle.db");
    const again = await SqlDatabase.load("sqlite:handle.db");
    expect([first.path, again.path]).toEqual(["sqlite:handle.db", "sqlite:handle.db"]);
    expect(host.calls.at(-1)).toEqual({ cmd: "plugin:sql|load", args: { db: "sqlite:handle.db" } });
  });

  it("sends an empty value list when none is given", async () => {
    const db = await SqlDatabase.load("sqlite:handle.db");
    await db.execute("CREATE TABLE IF NOT EXISTS t (id INTEGER PRIMARY KEY, name TEXT)");
    expect(host.calls.at(-1)?.args).toEqual({ db: "sqlite:handle.db", query: expect.any(String), values: [] });
    await expect(db.select("SELECT count(*) AS n FROM t")).resolves.toEqual([{ n: 0 }]);
    expect(host.calls.at(-1)?.args.values).toEqual([]);
  });

  it("maps the execute answer and returns rows keyed by column", async () => {
    const db = await SqlDatabase.load("sqlite:handle.db");
    const first = await db.execute("INSERT INTO t (name) VALUES ($1), ($2)", ["a", "b"]);
    expect(first.rowsAffected).toBe(2);
    const rows = await db.select<{ id: number; name: string }>("SELECT id, name FROM t WHERE id = $1", [first.lastInsertId]);
    expect(rows).toEqual([{ id: first.lastInsertId, name: "b" }]);
  });

  it("runs a batch in one message, all or nothing, and answers each statement", async () => {
    const db = await SqlDatabase.load("sqlite:handle.db");
    await db.execute("CREATE TABLE IF NOT EXISTS b (id INTEGER PRIMARY KEY, name TEXT NOT NULL)");
    const sent = host.calls.length;
    const answers = await db.batch([
      { query: "INSERT INTO b (name) VALUES ($1), ($2)", values: ["a", "b"] },
      { query: "SELECT name FROM b ORDER BY id" },
    ]);
    expect(host.calls.length).toBe(sent + 1);
    expect(host.calls.at(-1)?.cmd).toBe("plugin:sql|batch");
    expect(batchExecuted(answers[0])).toEqual({ rowsAffected: 2, lastInsertId: 2 });
    expect(batchRows(answers[1])).toEqual([{ name: "a" }, { name: "b" }]);

    await expect(db.batch([{ query: "INSERT INTO b (name) VALUES ('c')" }, { query: "INSERT INTO b (name) VALUES (NULL)" }])).rejects.toMatch(
      /NOT NULL constraint failed: b\.name/,
    );
    // Inside a transaction, a failing batch takes back only its own statements.
    await db.transaction(async (tx) => {
      await tx.execute("INSERT INTO b (name) VALUES ('in the transaction')");
      await expect(tx.batch([{ query: "INSERT INTO b (name) VALUES ('d')" }, { query: "INSERT INTO b (id, name) VALUES (1, 'dup')" }])).rejects.toMatch(
        /UNIQUE constraint failed/,
      );
    });
    expect(await db.select("SELECT name FROM b ORDER BY id")).toEqual([{ name: "a" }, { name: "b" }, { name: "in the transaction" }]);
    await expect(db.batch([])).resolves.toEqual([]);
  });

  it.each([
    { name: "a URL that was never loaded", run: () => SqlDatabase.get("sqlite:never.db").execute("SELECT 1"), text: "database sqlite:never.db not loaded" },
    { name: "a URL outside the folder", run: () => SqlDatabase.load("sqlite:../escape.db"), text: "invalid connection url: sqlite:../escape.db" },
    { name: "a failing statement", run: () => SqlDatabase.get("sqlite:handle.db").select("SELECT * FROM missing"), text: /no such table: missing/ },
  ])("rejects $name with the bridge's text", async ({ run, text }) => {
    await expect(run()).rejects.toEqual(typeof text === "string" ? text : expect.stringMatching(text));
  });
});

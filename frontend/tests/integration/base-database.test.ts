// The base database that the host migrates at start-up.
import { renameSync, rmSync } from "node:fs";
import { join } from "node:path";
import { afterEach, describe, expect, it } from "vitest";
import { SqlDatabase } from "../../src/host";
import { startHarness, type Harness } from "../harness";
import { HOST_INDEXES, HOST_TABLES } from "./schema-names";
import { schemaObjects } from "./schema-inspect";

const running: Harness[] = [];
async function start(root?: string): Promise<Harness> {
  const host = await startHarness({ root });
  running.push(host);
  return host;
}
afterEach(async () => {
  for (const host of running.splice(0)) await host.stop();
});

describe("base database at start-up", () => {
  it("holds the host's seven tables and indexes", async () => {
    await start();
    const db = SqlDatabase.get("sqlite:quorvel.db");
    const { tables, indexes } = await schemaObjects(db);
    expect(tables).toEqual(expect.arrayContaining(HOST_TABLES));
    expect(indexes).toEqual([...HOST_INDEXES].sort());
    const [project] = await db.select<{ icon: string; accent: string }>(
      "INSERT INTO projects (id, name, created_at) VALUES ('p', 'P', 'now') RETURNING icon, accent",
    );
    expect(project).toEqual({ icon: "\u{1F5C2}\u{FE0F}", accent: "#8A6A52" });
  });

  it("does not apply a recorded migration again at the next start", async () => {
    const first = await start();
    await SqlDatabase.get("sqlite:quorvel.db").execute("DROP TABLE exercises");
    await first.stop({ keepFiles: true });
    await start(first.root);
    const { tables } = await schemaObjects(SqlDatabase.get("sqlite:quorvel.db"));
    expect(tables).not.toContain("exercises");
    expect(tables).toEqual(expect.arrayContaining(HOST_TABLES.filter((name) => name !== "exercises")));
  });

  it("stops the start with the engine's text when a migration fails", async () => {
    const first = await start();
    // A base file without the host's records whose board table already has `color`.
    const crafted = await SqlDatabase.load("sqlite:crafted.db");
    await crafted.execute("CREATE TABLE board_columns (id TEXT PRIMARY KEY, project_id TEXT, name TEXT, position INTEGER, color TEXT)");
    await crafted.close("sqlite:crafted.db");
    await first.stop({ keepFiles: true });
    rmSync(join(first.configDir, "quorvel.db"));
    renameSync(join(first.configDir, "crafted.db"), join(first.configDir, "quorvel.db"));

    const second = await startHarness({ root: first.root, install: false });
    const exit = await second.exited;
    await second.stop();
    expect(exit.code).not.toBe(0);
    expect(exit.stderr).toContain("duplicate column name: color");
  });
});

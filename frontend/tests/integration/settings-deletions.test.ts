// Settings and deletion records on a real database.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { SqlDatabase } from "../../src/host";
import { readAppSetting, writeAppSetting } from "../../src/data/settings";
import { readAppSettingOn, writeAppSettingOn } from "../../src/data/app-settings";
import {
  purgeSyncDeletions,
  recordDeletion,
  recordDeletions,
  recordDeletionsForQuery,
  selectIds,
} from "../../src/data/deletions";
import { migrateSchema } from "../../src/data/schema/migrate-schema";
import { installMemoryStorage, removeLocalStorage } from "../memory-storage";
import { createDatabaseProfile } from "../../src/data/profiles";
import { startHarness, type Harness } from "../harness";

let host: Harness;
let db: SqlDatabase;
beforeAll(async () => {
  host = await startHarness();
  db = await SqlDatabase.load("sqlite:kelvara-profile-records.db");
  await migrateSchema(db);
});
afterAll(() => host.stop());

const deletions = () => db.select("SELECT table_name, row_id, deleted_at FROM sync_deletions ORDER BY table_name, row_id");

describe("settings", () => {
  it("reads a missing key as an empty text", async () => {
    expect(await readAppSettingOn(db, "workout.hevySyncOnStartup")).toBe("");
  });

  it("keeps one row per key with the later value and a newer time", async () => {
    await writeAppSettingOn(db, "nutrition.plannerVisibleMeals", '["lunch"]');
    const [first] = await db.select<{ updated_at: string }>("SELECT updated_at FROM app_settings WHERE key = 'nutrition.plannerVisibleMeals'");
    await new Promise((resolve) => setTimeout(resolve, 5));
    await writeAppSettingOn(db, "nutrition.plannerVisibleMeals", '["dinner"]');
    const rows = await db.select<{ value: string; updated_at: string }>("SELECT value, updated_at FROM app_settings WHERE key = 'nutrition.plannerVisibleMeals'");
    expect(rows).toHaveLength(1);
    expect(rows[0].value).toBe('["dinner"]');
    expect(rows[0].updated_at > first.updated_at).toBe(true);
    expect(await readAppSettingOn(db, "nutrition.plannerVisibleMeals")).toBe('["dinner"]');
  });

  it("stores texts as given, quotes and all", async () => {
    const value = "'); DROP TABLE app_settings; --";
    await writeAppSettingOn(db, "x.y", value);
    expect(await readAppSettingOn(db, "x.y")).toBe(value);
  });

  it("works on the active profile's database, after the schema", async () => {
    installMemoryStorage();
    try {
      createDatabaseProfile("Impostazioni");
      expect(await readAppSetting("nutrition.dailyKcalGoal")).toBe("");
      await writeAppSetting("nutrition.dailyKcalGoal", "2300");
      expect(await readAppSetting("nutrition.dailyKcalGoal")).toBe("2300");
    } finally {
      removeLocalStorage();
    }
  });
});

describe("deletion records", () => {
  it("moves the time of a row recorded twice forward", async () => {
    await recordDeletion(db, "tasks", "t-twice", "2026-01-01T00:00:00.000Z");
    await recordDeletion(db, "tasks", "t-twice", "2026-02-01T00:00:00.000Z");
    expect(await db.select("SELECT deleted_at FROM sync_deletions WHERE row_id = 't-twice'")).toEqual([
      { deleted_at: "2026-02-01T00:00:00.000Z" },
    ]);
  });

  it("records trimmed, distinct, non-empty ids with one time stamp", async () => {
    await recordDeletions(db, "reading_items", [" r1", "r1", "", "  ", "r2 "]);
    const rows = await db.select<{ row_id: string; deleted_at: string }>(
      "SELECT row_id, deleted_at FROM sync_deletions WHERE table_name = 'reading_items' ORDER BY row_id",
    );
    expect(rows.map((row) => row.row_id)).toEqual(["r1", "r2"]);
    expect(rows[0].deleted_at).toBe(rows[1].deleted_at);
  });

  it("records more ids than one statement binds", async () => {
    const ids = Array.from({ length: 701 }, (_, i) => `bulk-${i}`);
    await recordDeletions(db, "recipes", ids);
    expect(await db.select("SELECT count(*) AS n FROM sync_deletions WHERE table_name = 'recipes'")).toEqual([{ n: 701 }]);
  });

  it("selects ids as text without empty ones", async () => {
    await db.execute("CREATE TABLE ids_probe (id)");
    await db.execute("INSERT INTO ids_probe (id) VALUES ('a'), (''), (NULL), (7)");
    expect(await selectIds(db, "SELECT id FROM ids_probe ORDER BY rowid")).toEqual(["a", "7"]);
  });

  it("records the children a cascade removes before the parent is deleted", async () => {
    await db.execute("DELETE FROM sync_deletions");
    const now = "2026-01-01T00:00:00.000Z";
    await db.execute("INSERT INTO projects (id, name, created_at) VALUES ('p1', 'P', $1)", [now]);
    await db.execute("INSERT INTO board_columns (id, project_id, name) VALUES ('c1', 'p1', 'Da fare')");
    await db.execute(
      "INSERT INTO tasks (id, project_id, column_id, title, created_at) VALUES ('t1', 'p1', 'c1', 'A', $1), ('t2', 'p1', 'c1', 'B', $1)",
      [now],
    );
    await db.execute(
      "INSERT INTO task_checklist_items (id, task_id, label, position, created_at) VALUES ('k1', 't1', 'x', 0, $1)",
      [now],
    );
    const children = await recordDeletionsForQuery(
      db,
      "task_checklist_items",
      "SELECT i.id FROM task_checklist_items i JOIN tasks t ON t.id = i.task_id WHERE t.project_id = $1",
      ["p1"],
    );
    const tasks = await recordDeletionsForQuery(db, "tasks", "SELECT id FROM tasks WHERE project_id = $1 ORDER BY id", ["p1"]);
    await recordDeletion(db, "projects", "p1");
    await db.execute("DELETE FROM projects WHERE id = $1", ["p1"]);

    expect([children, tasks]).toEqual([["k1"], ["t1", "t2"]]);
    expect(await db.select("SELECT count(*) AS n FROM tasks")).toEqual([{ n: 0 }]);
    const recorded = await db.select<{ table_name: string; row_id: string }>(
      "SELECT table_name, row_id FROM sync_deletions WHERE table_name IN ('projects', 'tasks', 'task_checklist_items') ORDER BY table_name, row_id",
    );
    expect(recorded.map((r) => `${r.table_name}:${r.row_id}`)).toEqual([
      "projects:p1", "task_checklist_items:k1", "tasks:t1", "tasks:t2",
    ]);
  });

  it("purges only pushed records of the named tables older than 30 days", async () => {
    await db.execute("DELETE FROM sync_deletions");
    const now = new Date("2026-06-30T12:00:00.000Z");
    const daysAgo = (days: number) => new Date(now.getTime() - days * 86_400_000).toISOString();
    const remaining = async () => (await deletions()).map((row) => (row as { row_id: string }).row_id);
    await recordDeletion(db, "tasks", "40-days", daysAgo(40));
    await recordDeletion(db, "tasks", "31-days", daysAgo(31));
    await recordDeletion(db, "tasks", "29-days", daysAgo(29));
    await recordDeletion(db, "recipes", "other-table", daysAgo(40));

    await purgeSyncDeletions(db, [" tasks ", "tasks", ""], daysAgo(35), now);
    expect(await remaining()).toEqual(["other-table", "29-days", "31-days"]);
    await purgeSyncDeletions(db, ["tasks"], now.toISOString(), now);
    expect(await remaining()).toEqual(["other-table", "29-days"]);
    await purgeSyncDeletions(db, [], now.toISOString(), now);
    expect(await remaining()).toEqual(["other-table", "29-days"]);
  });
});

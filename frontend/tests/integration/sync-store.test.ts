// The engine's SQL on a real database through the host: which rows a push selects, how
// pulled rows and deletions are applied, and how the history is kept.
import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { startHarness, type Harness } from "../harness";
import { installMemoryStorage } from "../memory-storage";
import type { SqlDatabase, SqlValue } from "../../src/host";

type Store = typeof import("../../src/account/sync/engine/syncStore");
type Descriptors = typeof import("../../src/account/sync/engine/descriptors");
type History = typeof import("../../src/account/sync/engine/history");

let host: Harness;
let database: SqlDatabase;
let store: Store;
let descriptors: Descriptors;
let history: History;

beforeAll(async () => {
  installMemoryStorage();
  host = await startHarness();
  const data = await import("../../src/data");
  [store, descriptors, history] = await Promise.all([
    import("../../src/account/sync/engine/syncStore"),
    import("../../src/account/sync/engine/descriptors"),
    import("../../src/account/sync/engine/history"),
  ]);
  database = await data.openRepositoryDatabase();
});
afterAll(() => host.stop());

const TABLES = ["projects", "tracker_entries", "tracker_habit_preferences", "tracker_deleted_default_habits", "quarter_goals", "wallet_accounts", "workout_exercise_catalog", "outfits", "outfit_items", "wardrobe_items", "sync_deletions", "sync_history"];
beforeEach(async () => {
  for (const table of TABLES) await database.execute(`DELETE FROM ${table}`);
});

/** Inserts a row, filling required columns it does not name with a plain value of their type. */
async function insert(table: string, values: Record<string, unknown>): Promise<void> {
  const columns = await database.select<{ name: string; type: string; notnull: number; dflt_value: unknown; pk: number }>(`PRAGMA table_info(${table})`);
  const row: Record<string, unknown> = { ...values };
  for (const column of columns)
    if (!(column.name in row) && column.notnull && column.dflt_value === null) row[column.name] = /INT|REAL/.test(column.type) ? 0 : `${column.name}-x`;
  const names = Object.keys(row);
  await database.execute(`INSERT INTO ${table} (${names.join(", ")}) VALUES (${names.map((_, i) => `$${i + 1}`).join(", ")})`, names.map((name) => row[name] as SqlValue));
}

const table = (name: string) => descriptors.tableDescriptor(name)!;
const keys = async (name: string, since: string | null, cutoff: string) =>
  (await store.selectChangedRows(database, table(name), since, cutoff)).map((row) => row[table(name).key]);

describe("rows to push", () => {
  it("leaves archived tasks, other people's catalogue rows, virtual accounts and rows outside the window behind", async () => {
    await insert("projects", { id: "p", name: "Casa", created_at: "2026-01-01T00:00:00.000Z" });
    await insert("board_columns", { id: "todo", project_id: "p", name: "Da fare", updated_at: "2026-01-01T00:00:00.000Z" });
    await insert("board_columns", { id: "archive", project_id: "p", name: "Archiviato", updated_at: "2026-01-01T00:00:00.000Z" });
    for (const [id, column] of [["open", "todo"], ["archived", "archive"]])
      await insert("tasks", { id, project_id: "p", column_id: column, title: id, created_at: "2026-01-01T00:00:00.000Z", updated_at: "2026-01-02T00:00:00.000Z" });
    await insert("task_checklist_items", { id: "item-open", task_id: "open", label: "a", position: 0, created_at: "2026-01-01T00:00:00.000Z" });
    await insert("task_checklist_items", { id: "item-archived", task_id: "archived", label: "b", position: 0, created_at: "2026-01-01T00:00:00.000Z" });
    await insert("workout_exercise_catalog", { catalog_key: "name:plank laterale", exercise_title: "Plank laterale", updated_at: "2026-01-01T00:00:00.000Z", image_urls: '["a.webp"]' });
    await insert("workout_exercise_catalog", { catalog_key: "repdb:bench-press", exercise_title: "Panca", updated_at: "2026-01-01T00:00:00.000Z" });
    for (const id of ["acc-1", "__wallet-investments-account", "__investments__"]) await insert("wallet_accounts", { id, name: id, updated_at: "2026-01-01T00:00:00.000Z" });
    await insert("tracker_entries", { date: "2026-01-10", updated_at: "2026-05-01T00:00:00.000Z" });
    await insert("tracker_entries", { date: "2026-03-01", updated_at: "2026-05-01T00:00:00.000Z" });
    await insert("tracker_habit_preferences", { habit_key: "readBook", updated_at: "2020-01-01T00:00:00.000Z" });
    await insert("quarter_goals", { id: "q4-2025", year: 2025, quarter: 4, title: "Vecchio", created_at: "2025-10-01", updated_at: "2026-05-01T00:00:00.000Z" });
    await insert("quarter_goals", { id: "q1-2026", year: 2026, quarter: 1, title: "Recente", created_at: "2026-01-01", updated_at: "2026-05-01T00:00:00.000Z" });

    const cutoff = "2026-02-15";
    expect(await keys("tasks", null, cutoff)).toEqual(["open"]);
    expect(await keys("task_checklist_items", null, cutoff)).toEqual(["item-open"]);
    const catalog = await store.selectChangedRows(database, table("workout_exercise_catalog"), null, cutoff);
    expect(catalog.map((row) => row.catalog_key)).toEqual(["name:plank laterale"]);
    expect(catalog[0]).not.toHaveProperty("image_urls");
    expect(await keys("wallet_accounts", null, cutoff)).toEqual(["acc-1"]);
    expect(await keys("tracker_entries", null, cutoff)).toEqual(["2026-03-01"]);
    expect(await keys("tracker_habit_preferences", null, cutoff)).toEqual(["readBook"]);
    expect(await keys("quarter_goals", null, cutoff)).toEqual(["q1-2026"]);
  });

  it("selects by change time from the checkpoint on, children of outfits by their outfit's", async () => {
    await insert("wardrobe_items", { id: "w", name: "Giacca", created_at: "2026-01-01", updated_at: "2026-01-01T00:00:00.000Z" });
    await insert("outfits", { id: "old", name: "Ieri", created_at: "2026-01-01", updated_at: "2026-01-01T00:00:00.000Z" });
    await insert("outfits", { id: "new", name: "Oggi", created_at: "2026-01-01", updated_at: "2026-03-01T10:00:00.000Z" });
    await insert("outfit_items", { id: "oi-old", outfit_id: "old", wardrobe_item_id: "w" });
    await insert("outfit_items", { id: "oi-new", outfit_id: "new", wardrobe_item_id: "w" });
    expect(await keys("outfits", "2026-03-01T10:00:00.000Z", "2026-01-01")).toEqual(["new"]);
    expect(await keys("outfit_items", "2026-02-01T00:00:00.000Z", "2026-01-01")).toEqual(["oi-new"]);
    expect(await keys("outfit_items", null, "2026-01-01")).toEqual(["oi-old", "oi-new"]);
  });
});

describe("pulled rows and deletions", () => {
  it("lets the later change win, keeps the local row on a tie, and updates in place without touching children", async () => {
    await insert("projects", { id: "p", name: "Casa", created_at: "2026-01-02T00:00:00.000Z" });
    await insert("board_columns", { id: "c", project_id: "p", name: "Da fare", updated_at: "2026-01-01T00:00:00.000Z" });
    const project = (name: string, at: string) => ({ id: "p", name, description: "", show_in_all_workspaces: 1, accent: "#fff", icon: "x", status: "active", parent_project_id: null, created_at: at });
    expect(await store.applyRemoteRow(database, table("projects"), project("Pari", "2026-01-02T00:00:00.000Z"))).toBe("skipped");
    expect(await store.applyRemoteRow(database, table("projects"), project("Vecchio", "2026-01-01T00:00:00.000Z"))).toBe("skipped");
    expect(await store.applyRemoteRow(database, table("projects"), project("Nuovo", "2026-01-03T00:00:00.000Z"))).toBe("imported");
    expect(await database.select("SELECT name FROM projects")).toEqual([{ name: "Nuovo" }]);
    expect(await database.select("SELECT id FROM board_columns")).toEqual([{ id: "c" }]);
  });

  it("refuses a field that is not a column and skips the virtual investment accounts", async () => {
    await expect(store.applyRemoteRow(database, table("projects"), { id: "p2", name: "n", created_at: "2026-01-01", "name) VALUES ('x'); --": 1 })).rejects.toThrow(/non esiste in projects/);
    expect(await store.applyRemoteRow(database, table("wallet_accounts"), { id: "__investments__", name: "x", updated_at: "2026-01-01" })).toBe("skipped");
    expect(await database.select("SELECT id FROM projects WHERE id = 'p2' UNION SELECT id FROM wallet_accounts")).toEqual([]);
  });

  it("applies a deletion unless a newer local one exists, keeps fixed habits and remembers deleted default ones", async () => {
    await insert("tracker_habit_preferences", { habit_key: "meditation", updated_at: "2026-01-01" });
    await insert("tracker_habit_preferences", { habit_key: "readBook", updated_at: "2026-01-01" });
    await insert("projects", { id: "p", name: "Casa", created_at: "2026-01-01" });
    await database.execute("INSERT INTO sync_deletions (table_name, row_id, deleted_at) VALUES ('projects', 'p', '2026-02-01T00:00:00.000Z')");
    expect(await store.applyRemoteTombstone(database, "projects", "p", "2026-01-15T00:00:00.000Z")).toBe("skipped");
    expect(await store.applyRemoteTombstone(database, "projects", "p", "2026-03-01T00:00:00.000Z")).toBe("applied");
    expect(await store.applyRemoteTombstone(database, "tracker_habit_preferences", "readBook", "2026-03-01T00:00:00.000Z")).toBe("skipped");
    expect(await store.applyRemoteTombstone(database, "tracker_habit_preferences", "meditation", "2026-03-01T00:00:00.000Z")).toBe("applied");
    expect(await store.applyRemoteTombstone(database, "tracker_entries", "2026-01-01", "2026-03-01T00:00:00.000Z")).toBe("skipped");
    expect(await database.select("SELECT habit_key FROM tracker_habit_preferences")).toEqual([{ habit_key: "readBook" }]);
    expect(await database.select("SELECT habit_key, deleted_at FROM tracker_deleted_default_habits")).toEqual([{ habit_key: "meditation", deleted_at: "2026-03-01T00:00:00.000Z" }]);
    expect(await database.select("SELECT table_name, row_id FROM sync_deletions")).toEqual([{ table_name: "projects", row_id: "p" }]);
  });
});

describe("history", () => {
  it("keeps the newest 50 entries of the last 10 days and reads the newest 20", async () => {
    const old = new Date(Date.now() - 11 * 86_400_000).toISOString();
    await database.execute("INSERT INTO sync_history (synced_at, module, details) VALUES ($1, 'kanban', 'not json')", [old]);
    for (let i = 0; i < 55; i += 1)
      await history.appendSyncHistory(database, { syncedAt: new Date().toISOString(), module: `m${i}`, pushed: i, pulled: 0, deleted: 0, details: [] });
    expect(await database.select("SELECT COUNT(*) AS count FROM sync_history")).toEqual([{ count: 50 }]);
    expect(await database.select("SELECT module FROM sync_history ORDER BY id LIMIT 1")).toEqual([{ module: "m5" }]);
    const read = await history.loadSyncHistory();
    expect(read.map((entry) => entry.module)).toEqual(Array.from({ length: 20 }, (_, i) => `m${54 - i}`));
    expect(read[0]).toEqual({ syncedAt: expect.any(String), module: "m54", pushed: 54, pulled: 0, deleted: 0, details: [] });
  });
});

// The engine's SQL on a real database through the host: which rows a push selects, how the
// change log follows this device's writes, how remote changes are settled against local ones,
// and how the history is kept.
import { afterAll, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { startHarness, type Harness } from "../harness";
import { installMemoryStorage } from "../memory-storage";
import type { SqlDatabase, SqlValue } from "../../src/host";
import type { ReadRow, ReadTombstone } from "../../src/account/sync/engine/remoteChanges";

type Store = typeof import("../../src/account/sync/engine/syncStore");
type Descriptors = typeof import("../../src/account/sync/engine/descriptors");
type History = typeof import("../../src/account/sync/engine/history");
type ChangeLog = typeof import("../../src/account/sync/engine/changeLog");
type Apply = typeof import("../../src/account/sync/engine/applyRemote");
type PushAnswer = typeof import("../../src/account/sync/engine/pushAnswer");
type Retries = typeof import("../../src/account/sync/engine/remoteRetries");
type Pull = typeof import("../../src/account/sync/engine/pull");
type KeyMaterial = typeof import("../../src/account/sync/keys/keyMaterial");
type Bookkeeping = typeof import("../../src/account/sync/engine/syncBookkeeping");
type Diagnostics = typeof import("../../src/shell/diagnostics");

let host: Harness;
let database: SqlDatabase;
let store: Store;
let descriptors: Descriptors;
let history: History;
let changeLog: ChangeLog;
let apply: Apply;
let pushAnswer: PushAnswer;
let retries: Retries;
let pull: Pull;
let keyMaterial: KeyMaterial;
let bookkeeping: Bookkeeping;
let diagnostics: Diagnostics;

beforeAll(async () => {
  installMemoryStorage();
  // The diagnostics log records in debug mode only.
  localStorage.setItem("kelvara.debugMode", "true");
  host = await startHarness();
});
afterAll(() => host.stop());

async function load(): Promise<void> {
  const data = await import("../../src/data");
  [store, descriptors, history, changeLog, apply, pushAnswer, retries, pull, keyMaterial, bookkeeping] = await Promise.all([
    import("../../src/account/sync/engine/syncStore"),
    import("../../src/account/sync/engine/descriptors"),
    import("../../src/account/sync/engine/history"),
    import("../../src/account/sync/engine/changeLog"),
    import("../../src/account/sync/engine/applyRemote"),
    import("../../src/account/sync/engine/pushAnswer"),
    import("../../src/account/sync/engine/remoteRetries"),
    import("../../src/account/sync/engine/pull"),
    import("../../src/account/sync/keys/keyMaterial"),
    import("../../src/account/sync/engine/syncBookkeeping"),
  ]);
  diagnostics = await import("../../src/shell/diagnostics");
  database = await data.openRepositoryDatabase();
}

const TABLES = ["sync_state", "projects", "tracker_entries", "tracker_habit_preferences", "tracker_deleted_default_habits", "quarter_goals", "wallet_accounts", "workout_exercise_catalog", "outfits", "outfit_items", "wardrobe_items", "reading_items", "measurement_entries", "sync_deletions", "sync_history", "sync_changes"];
let loaded: Promise<void> | null = null;
beforeEach(async () => {
  // Loaded and made here rather than once for the file, so code that cannot load or a change log
  // that cannot be made fails each test instead of skipping them.
  await (loaded ??= load());
  await changeLog.ensureChangeLog(database, null);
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
const keys = async (name: string, only: string[] | null, cutoff: string) =>
  (await store.selectChangedRows(database, table(name), only, cutoff)).map((row) => row[table(name).key]);
const logged = async () => (await database.select<{ seq: number; table_name: string; row_id: string }>("SELECT seq, table_name, row_id FROM sync_changes ORDER BY seq"));
const loggedRows = async () => (await logged()).map((entry) => `${entry.table_name}/${entry.row_id}`);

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

  it("selects only the rows asked for, and the deletion records of rows that are not here again", async () => {
    await insert("wardrobe_items", { id: "w", name: "Giacca", created_at: "2026-01-01", updated_at: "2026-01-01T00:00:00.000Z" });
    await insert("outfits", { id: "old", name: "Ieri", created_at: "2026-01-01", updated_at: "2026-01-01T00:00:00.000Z" });
    await insert("outfit_items", { id: "oi", outfit_id: "old", wardrobe_item_id: "w" });
    expect(await keys("outfit_items", ["oi", "gone"], "2026-01-01")).toEqual(["oi"]);
    expect(await keys("outfits", [], "2026-01-01")).toEqual([]);
    const allBut = async (leaveOut: string[]) => (await store.selectChangedRows(database, table("outfit_items"), null, "2026-01-01", leaveOut)).map((row) => row.id);
    expect(await allBut(["oi"])).toEqual([]);
    expect(await allBut(["other"])).toEqual(["oi"]);
    for (const id of ["old", "gone"]) await database.execute("INSERT INTO sync_deletions (table_name, row_id, deleted_at) VALUES ('outfits', $1, '2026-02-01T00:00:00.000Z')", [id]);
    expect((await store.selectSyncDeletions(database, table("outfits"), null)).map((deletion) => deletion.rowId)).toEqual(["gone"]);
    expect(await store.selectSyncDeletions(database, table("outfits"), ["old"])).toEqual([]);
  });

  it("uploads in full all but the rows held as the service keeps them, unless changed here since; each row sealed as sent", async () => {
    const collect = await import("../../src/account/sync/engine/collect");
    for (const id of ["kept", "edited", "new"])
      await insert("reading_items", { id, status: "to-read", title: id, category: "saggio", created_at: "2026-01-01", updated_at: "2026-01-01T00:00:00.000Z" });
    await database.execute("DELETE FROM sync_changes");
    await database.execute("UPDATE reading_items SET title = 'Cambiato', updated_at = '2026-01-02T00:00:00.000Z' WHERE id = 'edited'");
    const key = await keyMaterial.importAesKey(new Uint8Array(32).fill(3));
    const matched = new Set(["reading_items|kept", "reading_items|edited"]);
    const { payload } = await collect.collectPush(database, { key, keyId: "k1" }, ["reading"], () => true, "2000-01-01", matched);
    expect(payload.rows.map((row) => row.rowId).sort()).toEqual(["edited", "new"]);
    const sealed = await collect.sealRows(key, payload.rows);
    const sent = (row: { tableName: string; rowId: string; clientUpdatedAt: string; keyId?: string }) => [row.tableName, row.rowId, row.clientUpdatedAt, row.keyId];
    expect(sealed.map(sent)).toEqual(payload.rows.map(sent));
    for (const [index, row] of sealed.entries()) expect(await keyMaterial.decryptRow(key, row.encryptedData)).toEqual(payload.rows[index].row);
    expect(sealed.find((row) => row.rowId === "edited")).toMatchObject({ clientUpdatedAt: "2026-01-02T00:00:00.000Z", keyId: "k1" });
  });
});

describe("change log", () => {
  it("logs each insert, change and deletion here under a new number, and nothing the sync writes", async () => {
    await insert("projects", { id: "p", name: "Casa", created_at: "2026-01-01T00:00:00.000Z", updated_at: "2026-01-01T00:00:00.000Z" });
    await insert("reading_items", { id: "b", title: "Libro", created_at: "2026-01-01", updated_at: "2026-01-01T00:00:00.000Z" });
    const [first] = await logged();
    expect(await loggedRows()).toEqual(["projects/p", "reading_items/b"]);
    // A write that does not set the change time (maintenance, for one) is no change.
    await database.execute("UPDATE projects SET icon = 'x' WHERE id = 'p'");
    expect(await loggedRows()).toEqual(["projects/p", "reading_items/b"]);
    await database.execute("UPDATE projects SET name = 'Casa nuova', updated_at = '2026-01-02T00:00:00.000Z' WHERE id = 'p'");
    expect(await loggedRows()).toEqual(["reading_items/b", "projects/p"]);
    expect((await logged())[1].seq).toBeGreaterThan(first.seq + 1);
    await database.execute("INSERT INTO sync_deletions (table_name, row_id, deleted_at) VALUES ('reading_items', 'b', '2026-01-03T00:00:00.000Z')");
    await database.execute("DELETE FROM reading_items WHERE id = 'b'");
    expect(await loggedRows()).toEqual(["projects/p", "reading_items/b"]);
    await database.execute("DELETE FROM sync_changes");
    await changeLog.quietly(database, () => database.execute("UPDATE projects SET name = 'Da un altro', updated_at = '2026-01-04T00:00:00.000Z' WHERE id = 'p'"));
    expect(await logged()).toEqual([]);
    await database.batch([changeLog.markPending("projects", ["p"])]);
    await changeLog.clearConfirmed(database, [{ tableName: "projects", rowId: "p" }], 0);
    expect(await loggedRows()).toEqual(["projects/p"]);
    await changeLog.clearConfirmed(database, [{ tableName: "projects", rowId: "p" }], await changeLog.lastChangeNumber(database));
    expect(await logged()).toEqual([]);
  });

  it("gives every synchronised table its own triggers, none left out by a shared name", async () => {
    const { SYNC_MODULES } = await import("../../src/shell/syncRequests");
    const made = await database.select<{ tbl_name: string; name: string }>("SELECT tbl_name, name FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'sync_log_%' ORDER BY name");
    const kinds = (name: string) => made.filter((trigger) => trigger.tbl_name === name).map((trigger) => trigger.name.replace(`sync_log_${name}_`, ""));
    const tables = descriptors.tablesOf(SYNC_MODULES);
    expect(tables.map((entry) => entry.table)).toEqual(expect.arrayContaining(["projects", "reading_items", "outfit_items", "recipe_steps"]));
    for (const entry of tables) expect([entry.table, kinds(entry.table)]).toEqual([entry.table, entry.updatedAt ? ["delete", "forward", "insert", "recreate", "update"] : ["insert", "update"]]);
    expect(made.filter((trigger) => trigger.tbl_name === "sync_deletions").map((trigger) => trigger.name)).toEqual(["sync_log_deletions_insert", "sync_log_deletions_update"]);
  });

  it("logs this device's writes again once the sync's own writes are done, even when they failed", async () => {
    await changeLog.quietly(database, () => insert("projects", { id: "remota", name: "Da un altro", created_at: "2026-01-01", updated_at: "2026-01-01T00:00:00.000Z" }));
    await expect(changeLog.quietly(database, () => database.execute("INSERT INTO no_such_table VALUES (1)"))).rejects.toBeDefined();
    await insert("projects", { id: "mia", name: "Mia", created_at: "2026-01-01", updated_at: "2026-01-01T00:00:00.000Z" });
    expect(await loggedRows()).toEqual(["projects/mia"]);
  });

  it("reads, asks about and clears the log by table and number", async () => {
    await insert("projects", { id: "p", name: "Casa", created_at: "2026-01-01", updated_at: "2026-01-01T00:00:00.000Z" });
    await insert("reading_items", { id: "b", title: "Libro", created_at: "2026-01-01", updated_at: "2026-01-01T00:00:00.000Z" });
    await insert("tracker_entries", { date: "2026-01-01", updated_at: "2026-01-01T00:00:00.000Z" });
    const upTo = await changeLog.lastChangeNumber(database);
    expect(upTo).toBe((await logged()).at(-1)!.seq);
    expect(await changeLog.loggedChanges(database, ["projects", "reading_items"], upTo)).toEqual(
      new Map([
        ["projects", ["p"]],
        ["reading_items", ["b"]],
      ]),
    );
    expect(await changeLog.changedAfter(database, ["projects"], upTo)).toBe(false);
    await database.execute("UPDATE projects SET name = 'Casa nuova', updated_at = '2026-01-02T00:00:00.000Z' WHERE id = 'p'");
    expect(await changeLog.loggedChanges(database, ["projects"], upTo)).toEqual(new Map());
    expect([await changeLog.changedAfter(database, ["projects"], upTo), await changeLog.changedAfter(database, ["reading_items"], upTo)]).toEqual([true, false]);
    await insert("projects", { id: "q", name: "Altra", created_at: "2026-01-01", updated_at: "2026-01-01T00:00:00.000Z" });
    // The push covered the projects; the books' module is on but had no turn; the tracker's is off.
    await changeLog.clearLoggedUpTo(database, ["projects"], ["projects", "reading_items"], upTo + 1);
    expect(await loggedRows()).toEqual(["reading_items/b", "projects/q"]);
    await database.execute("DELETE FROM sync_changes");
    expect(await changeLog.lastChangeNumber(database)).toBe(0);
  });

  it("makes missing triggers once a page, logging the changes since the old checkpoint only when none existed", async () => {
    const triggers = async () => (await database.select<{ name: string }>("SELECT name FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'sync_log_%' ORDER BY name")).map((row) => row.name);
    const all = await triggers();
    const fresh = async () => {
      vi.resetModules();
      return import("../../src/account/sync/engine/changeLog");
    };
    try {
      for (const name of all) await database.execute(`DROP TRIGGER "${name}"`);
      await insert("projects", { id: "nuovo", name: "Nuovo", created_at: "2026-01-01", updated_at: "2026-01-05T00:00:00.000Z" });
      await insert("projects", { id: "vecchio", name: "Vecchio", created_at: "2025-01-01", updated_at: "2025-12-01T00:00:00.000Z" });
      await database.execute("INSERT INTO sync_deletions (table_name, row_id, deleted_at) VALUES ('reading_items', 'via', '2026-01-06T00:00:00.000Z')");
      await database.execute("INSERT INTO sync_deletions (table_name, row_id, deleted_at) VALUES ('reading_items', 'prima', '2025-11-06T00:00:00.000Z')");
      expect(await logged()).toEqual([]);
      const first = await fresh();
      await first.ensureChangeLog(database, "2026-01-01");
      expect(await triggers()).toEqual(all);
      const ofThisTest = (await loggedRows()).filter((entry) => /^(projects|reading_items)\//.test(entry));
      expect(ofThisTest.sort()).toEqual(["projects/nuovo", "reading_items/via"]);
      // Once made on this page, dropped triggers are not looked for again.
      await database.execute("DELETE FROM sync_changes");
      await database.execute(`DROP TRIGGER "${all[0]}"`);
      await first.ensureChangeLog(database, "2000-01-01");
      expect(await triggers()).toEqual(all.slice(1));
      // On the next page load the missing one is made; the others existed, so nothing is logged.
      await (await fresh()).ensureChangeLog(database, "2000-01-01");
      expect(await triggers()).toEqual(all);
      expect(await logged()).toEqual([]);
    } finally {
      await (await fresh()).ensureChangeLog(database, null);
    }
  });

  it("keeps a row's change time moving forward here, whatever the clock says", async () => {
    await insert("projects", { id: "p", name: "Casa", created_at: "2026-05-01T10:00:00.000Z", updated_at: "2026-05-01T10:00:00.000Z" });
    // The clock was set back three hours: the edit is still later than the version it replaced.
    await database.execute("UPDATE projects SET name = 'Dopo', updated_at = '2026-05-01T07:00:00.000Z' WHERE id = 'p'");
    expect(await database.select("SELECT updated_at FROM projects")).toEqual([{ updated_at: "2026-05-01T10:00:00.001Z" }]);
    // An edit stamped with the very time of the version it replaces is later too.
    await database.execute("UPDATE projects SET name = 'Stesso istante', updated_at = '2026-05-01T10:00:00.001Z' WHERE id = 'p'");
    expect(await database.select("SELECT updated_at FROM projects")).toEqual([{ updated_at: "2026-05-01T10:00:00.002Z" }]);
    // So is a deletion...
    await database.execute("INSERT INTO sync_deletions (table_name, row_id, deleted_at) VALUES ('projects', 'p', '2026-05-01T07:01:00.000Z')");
    await database.execute("DELETE FROM projects WHERE id = 'p'");
    expect(await database.select("SELECT deleted_at FROM sync_deletions")).toEqual([{ deleted_at: "2026-05-01T10:00:00.003Z" }]);
    // ...and a row made again with the same id.
    await insert("projects", { id: "p", name: "Di nuovo", created_at: "2026-05-01T07:02:00.000Z", updated_at: "2026-05-01T07:02:00.000Z" });
    expect(await database.select("SELECT updated_at FROM projects")).toEqual([{ updated_at: "2026-05-01T10:00:00.004Z" }]);
    // A later clock is left alone.
    await database.execute("UPDATE projects SET updated_at = '2026-05-02T00:00:00.000Z' WHERE id = 'p'");
    expect(await database.select("SELECT updated_at FROM projects")).toEqual([{ updated_at: "2026-05-02T00:00:00.000Z" }]);
    // A day saved again whole is a change of the day, not a new one.
    await database.execute("INSERT INTO measurement_entries (date, waist, updated_at) VALUES ('2026-05-01', 80, '2099-01-01T00:00:00.000Z')");
    const [{ saveMeasurementEntry }, { MEASUREMENT_COLUMNS }] = await Promise.all([
      import("../../src/tracker/measurements/repository"),
      import("../../src/tracker/measurements/metrics"),
    ]);
    const values = Object.fromEntries(MEASUREMENT_COLUMNS.map((column) => [column, column === "waist" ? 79 : null]));
    await saveMeasurementEntry({ date: "2026-05-01", values: values as Record<(typeof MEASUREMENT_COLUMNS)[number], number | null> });
    expect(await database.select("SELECT waist, updated_at FROM measurement_entries")).toEqual([{ waist: 79, updated_at: "2099-01-01T00:00:00.001Z" }]);
  });
});

describe("remote changes", () => {
  const project = (name: string, at: string) => ({ id: "p", name, description: "", show_in_all_workspaces: 1, accent: "#fff", icon: "x", status: "active", parent_project_id: null, created_at: "2026-01-01T00:00:00.000Z", updated_at: at });
  const remoteRow = (row: Record<string, unknown>, name = "projects"): ReadRow => ({
    remote: { tableName: name, rowId: String(row[table(name).key]), encryptedData: "", clientUpdatedAt: typeof row.updated_at === "string" ? row.updated_at : "2026-01-01T00:00:00.000Z", attempts: 0 },
    row,
    table: table(name),
    module: descriptors.moduleOfTable(name)!,
  });
  const tombstone = (name: string, rowId: string, deletedAt: string): ReadTombstone => ({ rowId, deletedAt, table: table(name), module: descriptors.moduleOfTable(name)! });
  const applyAll = async (tombstones: ReadTombstone[], rows: ReadRow[], through = (tx: SqlDatabase) => tx) => {
    const seen: string[] = [];
    const failed = await database.transaction((tx) =>
      apply.applyRemoteChanges(through(tx), tombstones, rows, { preserveLocalRows: false }, {
        deleted: (item) => seen.push(`deleted ${item.rowId}`),
        imported: (item) => seen.push(`imported ${item.remote.rowId}`),
      }),
    );
    return { seen, failed: failed.map((item) => `${item.table}/${item.remote.rowId}: ${item.error}`) };
  };

  /** Counts the writes sent to the database: batches, and single statements. */
  const writesSent = () => {
    const sent = { batch: 0, execute: 0 };
    const counting = (tx: SqlDatabase): SqlDatabase =>
      new Proxy(tx, {
        get(target, name, receiver) {
          const value: unknown = Reflect.get(target, name, receiver);
          if ((name !== "batch" && name !== "execute") || typeof value !== "function") return value;
          const send = value as (...args: unknown[]) => unknown;
          return (...args: unknown[]) => {
            sent[name] += 1;
            return send.apply(target, args);
          };
        },
      });
    return { sent, counting };
  };

  it("takes a later version and drops the local change it beats; keeps and sends a later local one", async () => {
    diagnostics.clearDiagnosticEvents();
    await insert("projects", project("Mia", "2026-01-02T00:00:00.000Z"));
    await insert("board_columns", { id: "c", project_id: "p", name: "Da fare", updated_at: "2026-01-01T00:00:00.000Z" });
    expect(await applyAll([], [remoteRow(project("Vecchia", "2026-01-01T00:00:00.000Z"))])).toEqual({ seen: [], failed: [] });
    expect(await loggedRows()).toContain("projects/p");
    expect(await applyAll([], [remoteRow(project("Nuova", "2026-01-03T00:00:00.000Z"))])).toEqual({ seen: ["imported p"], failed: [] });
    expect(await database.select("SELECT name, updated_at FROM projects")).toEqual([{ name: "Nuova", updated_at: "2026-01-03T00:00:00.000Z" }]);
    expect(await loggedRows()).not.toContain("projects/p");
    // Updated in place: the column under it stays.
    expect(await database.select("SELECT id FROM board_columns")).toEqual([{ id: "c" }]);
    // Nothing was left out, so nothing is reported.
    expect(diagnostics.getDiagnosticEvents()).toEqual([]);
  });

  it("lets the later of an edit and a deletion win, in both orders", async () => {
    // Deleted here, edited later elsewhere: the row comes back and the deletion record goes.
    await database.execute("INSERT INTO sync_deletions (table_name, row_id, deleted_at) VALUES ('projects', 'p', '2026-01-02T00:00:00.000Z')");
    expect((await applyAll([], [remoteRow(project("Tornata", "2026-01-03T00:00:00.000Z"))])).seen).toEqual(["imported p"]);
    expect(await database.select("SELECT name FROM projects")).toEqual([{ name: "Tornata" }]);
    expect(await database.select("SELECT row_id FROM sync_deletions")).toEqual([]);
    // Edited here after a deletion elsewhere: the row stays and goes out again.
    await database.execute("UPDATE projects SET name = 'Modificata', updated_at = '2026-01-05T00:00:00.000Z' WHERE id = 'p'");
    expect((await applyAll([tombstone("projects", "p", "2026-01-04T00:00:00.000Z")], [])).seen).toEqual([]);
    expect(await database.select("SELECT name FROM projects")).toEqual([{ name: "Modificata" }]);
    expect(await loggedRows()).toContain("projects/p");
    // A later deletion wins over the unsent edit, and it is not sent.
    expect((await applyAll([tombstone("projects", "p", "2026-01-06T00:00:00.000Z")], [])).seen).toEqual(["deleted p"]);
    expect(await database.select("SELECT id FROM projects")).toEqual([]);
    expect(await loggedRows()).not.toContain("projects/p");
  });

  it("writes a child after its parent from the same pull, and refuses a field that is not a column", async () => {
    const column = { id: "c2", project_id: "p", name: "Da fare", color: "#fff", icon: "x", position: 0, updated_at: "2026-01-01T00:00:00.000Z" };
    const bad = { id: "p2", name: "n", created_at: "2026-01-01", updated_at: "2026-01-01", "name) VALUES ('x'); --": 1 };
    diagnostics.clearDiagnosticEvents();
    const outcome = await applyAll([], [remoteRow(column, "board_columns"), remoteRow(project("Casa", "2026-01-01T00:00:00.000Z")), remoteRow(bad)]);
    expect(outcome.seen.sort()).toEqual(["imported c2", "imported p"]);
    expect(outcome.failed).toEqual(["projects/p2: la colonna name) VALUES ('x'); -- non esiste in projects"]);
    // Said once in the diagnostics, for the row left out only.
    expect(diagnostics.getDiagnosticEvents().map(({ level, title, detail }) => [level, title, detail])).toEqual([
      ["warning", "Righe remote non importabili saltate", "1 righe (projects): la colonna name) VALUES ('x'); -- non esiste in projects"],
    ]);
    expect(await database.select("SELECT id FROM projects")).toEqual([{ id: "p" }]);
  });

  it("gives each row left out its own error, and names each of their tables once", async () => {
    const book = { id: "r1", status: "to-read", title: "Libro", category: "saggio", created_at: "2026-01-01", updated_at: "2026-01-01T00:00:00.000Z", colore: 1 };
    const bad = (id: string) => ({ ...project("Casa", "2026-01-01T00:00:00.000Z"), id, nome: 1 });
    diagnostics.clearDiagnosticEvents();
    const outcome = await applyAll([], [remoteRow(bad("p3")), remoteRow(book, "reading_items"), remoteRow(bad("p4"))]);
    // Each module's history note quotes its own rows' error, never another module's.
    expect(outcome.failed).toEqual([
      "projects/p3: la colonna nome non esiste in projects",
      "reading_items/r1: la colonna colore non esiste in reading_items",
      "projects/p4: la colonna nome non esiste in projects",
    ]);
    expect(diagnostics.getDiagnosticEvents().map(({ level, title, detail }) => [level, title, detail])).toEqual([
      ["warning", "Righe remote non importabili saltate", "3 righe (projects, reading_items): la colonna nome non esiste in projects"],
    ]);
  });

  it("writes a large pull a batch at a time: a row that breaks a rule waits alone, every other is written once", async () => {
    const book = (i: number) => ({ id: `b${i}`, status: "to-read", title: i === 700 ? null : `Libro ${i}`, category: "saggio", created_at: "2026-01-01", updated_at: "2026-01-01T00:00:00.000Z" });
    // Beside the row the database refuses (b700): one refused before writing, one never written.
    const rows = Array.from({ length: 1200 }, (_, i) => remoteRow(i === 100 ? { ...book(i), colore: 1 } : book(i), "reading_items"));
    rows.push(remoteRow({ id: "__investments__", name: "x", updated_at: "2026-01-01" }, "wallet_accounts"));
    await insert("reading_items", { ...book(5), title: "Vecchio", updated_at: "2025-12-01T00:00:00.000Z" });
    const { sent, counting } = writesSent();
    const outcome = await applyAll([], rows, counting);
    // One message for each batch of 500; only the batch the database refused is written again row
    // by row, then the two rows left once more (b700 alone reaches the database); one for the
    // bookkeeping; two for the sync's own mark.
    expect(sent).toEqual({ batch: 3 + 1 + 1, execute: 500 + 1 + 2 });
    expect(outcome.failed).toEqual([
      "reading_items/b100: la colonna colore non esiste in reading_items",
      "reading_items/b700: error returned from database: (code: 1299) NOT NULL constraint failed: reading_items.title",
    ]);
    expect(outcome.seen).toHaveLength(1198);
    expect(await database.select("SELECT COUNT(*) AS n, COUNT(DISTINCT id) AS ids FROM reading_items")).toEqual([{ n: 1198, ids: 1198 }]);
    expect(await database.select("SELECT id FROM wallet_accounts")).toEqual([]);
    expect(await database.select("SELECT title FROM reading_items WHERE id IN ('b5', 'b1199') ORDER BY id")).toEqual([{ title: "Libro 1199" }, { title: "Libro 5" }]);
    expect(await logged()).toEqual([]);
  });

  it("notes the rows whose service version this device now holds, and keeps a deleted row here when restoring", async () => {
    const at = (day: number) => `2026-01-0${day}T00:00:00.000Z`;
    const named = (id: string, name: string, day: number) => ({ ...project(name, at(day)), id });
    for (const [id, day] of [["same", 2], ["mine", 5], ["kept", 5], ["gone", 1], ["restored", 1]] as const) await insert("projects", named(id, "Qui", day));
    // Confirmed by the service already: nothing of these is waiting to be sent.
    await database.execute("DELETE FROM sync_changes");
    const matched: string[] = [];
    const deleted: string[] = [];
    const report = { deleted: (item: ReadTombstone) => deleted.push(item.rowId), imported: () => undefined, matched: (name: string, rowId: string) => matched.push(`${name}/${rowId}`) };
    const failed = await database.transaction((tx) =>
      apply.applyRemoteChanges(
        tx,
        [tombstone("projects", "gone", at(3)), tombstone("projects", "never-here", at(3)), tombstone("projects", "kept", at(3))],
        [remoteRow(named("same", "Qui", 2)), remoteRow(named("new", "Nuovo", 2)), remoteRow(named("mine", "Là", 1)), remoteRow({ ...named("broken", "x", 2), name: null })],
        { preserveLocalRows: false },
        report,
      ),
    );
    expect(failed.map((item) => item.remote.rowId)).toEqual(["broken"]);
    expect(matched.sort()).toEqual(["projects/gone", "projects/never-here", "projects/new", "projects/same"]);
    expect(deleted).toEqual(["gone"]);
    // The local versions that win, over an older edit or deletion, go out again.
    expect((await loggedRows()).sort()).toEqual(["projects/kept", "projects/mine"]);
    // A pull that brings nothing writes nothing and leaves nothing unwritten.
    const { sent, counting } = writesSent();
    expect(await apply.applyRemoteChanges(counting(database), [], [], { preserveLocalRows: false }, report)).toEqual([]);
    expect(sent).toEqual({ batch: 0, execute: 0 });

    diagnostics.clearDiagnosticEvents();
    const restoring = await database.transaction((tx) =>
      apply.applyRemoteChanges(tx, [tombstone("projects", "restored", at(3)), tombstone("projects", "absent", at(3))], [], { preserveLocalRows: true }, report),
    );
    expect(restoring).toEqual([]);
    // Only the row still here is named; a deletion of a row this device lacks is simply taken.
    expect(diagnostics.getDiagnosticEvents().map(({ level, title, detail }) => [level, title, detail])).toEqual([
      ["info", "Cancellazione remota ignorata al ripristino Sync", "projects/restored esiste ancora localmente."],
    ]);
    expect(await database.select("SELECT id FROM projects WHERE id = 'restored'")).toEqual([{ id: "restored" }]);
    expect(deleted).toEqual(["gone"]);
    expect(matched).not.toContain("projects/restored");
    expect((await loggedRows()).sort()).toEqual(["projects/kept", "projects/mine", "projects/restored"]);
  });

  it("skips the virtual investment accounts, keeps fixed habits and remembers deleted default ones", async () => {
    await insert("tracker_habit_preferences", { habit_key: "meditation", updated_at: "2026-01-01" });
    await insert("tracker_habit_preferences", { habit_key: "readBook", updated_at: "2026-01-01" });
    await insert("tracker_habit_preferences", { habit_key: "didWorkout", updated_at: "2026-01-01" });
    const account = { id: "__investments__", name: "x", updated_at: "2026-01-01" };
    const outcome = await applyAll(
      // Fixed habits on either side of a deletion that goes: only that one is reported.
      ["readBook", "meditation", "didWorkout"].map((key) => tombstone("tracker_habit_preferences", key, "2026-03-01T00:00:00.000Z")),
      [remoteRow(account, "wallet_accounts")],
    );
    expect(outcome.seen).toEqual(["deleted meditation"]);
    expect(await database.select("SELECT id FROM wallet_accounts WHERE id = '__investments__'")).toEqual([]);
    expect(await database.select("SELECT habit_key FROM tracker_habit_preferences ORDER BY habit_key")).toEqual([{ habit_key: "didWorkout" }, { habit_key: "readBook" }]);
    expect(await database.select("SELECT habit_key, deleted_at FROM tracker_deleted_default_habits")).toEqual([{ habit_key: "meditation", deleted_at: "2026-03-01T00:00:00.000Z" }]);
    expect(await database.select("SELECT table_name, row_id FROM sync_deletions")).toEqual([]);
  });
});

describe("push answers and rows to read again", () => {
  const KEY = new Uint8Array(32).fill(9);
  const scope = async () => ({ key: await keyMaterial.importAesKey(KEY), targets: ["reading" as const], cutoff: "2000-01-01" });
  const book = (id: string, title: string, at: string) => ({ id, status: "to-read", title, category: "saggio", created_at: "2026-01-01", updated_at: at });
  const sealedBook = async (id: string, title: string, at: string) => ({
    tableName: "reading_items",
    rowId: id,
    encryptedData: await keyMaterial.encryptRow(await keyMaterial.importAesKey(KEY), book(id, title, at)),
    clientUpdatedAt: at,
  });
  const sent = (...ids: string[]) => ids.map((rowId) => ({ tableName: "reading_items", rowId, encryptedData: "x", clientUpdatedAt: "2026-01-01T00:00:00.000Z" }));
  const collected = async (ids: string[], logged = ids) => ({
    payload: { rows: sent(...ids), tombstones: [] },
    counters: {},
    upTo: await changeLog.lastChangeNumber(database),
    tables: ["reading_items"],
    logged: new Set(logged.map((id) => `reading_items|${id}`)),
  });
  const record = async (ids: string[], stale: unknown, logged = ids) => {
    const counters = { reading: pull.emptyCounters() };
    const changed = new Set<string>();
    const batch = { rows: sent(...ids), tombstones: [] };
    await pushAnswer.recordPushAnswer(database, await scope(), await collected(ids, logged), batch, { ok: true, stale } as never, counters, changed as never);
    return { counters: counters.reading, changed: [...changed] };
  };
  const titles = async () => (await database.select<{ id: string; title: string }>("SELECT id, title FROM reading_items ORDER BY id")).map((row) => `${row.id}: ${row.title}`);

  it("clears what the service took, applies the winners it refused and keeps an unreadable one to read again", async () => {
    for (const id of ["a", "b", "c"]) await insert("reading_items", book(id, id.toUpperCase(), "2026-01-01T00:00:00.000Z"));
    await retries.saveRemoteRetries(database, [{ ...(await sealedBook("z", "Z", "2026-01-01T00:00:00.000Z")), attempts: 2 }]);
    const answer = await collected(["a", "b"]);
    // Edited again after the push was collected: it goes with the next one.
    await database.execute("UPDATE reading_items SET title = 'A2', updated_at = '2026-01-02T00:00:00.000Z' WHERE id = 'a'");
    const stale = [
      await sealedBook("b", "B dal servizio", "2099-01-01T00:00:00.000Z"),
      { tableName: "reading_items", rowId: "c", deletedAt: "2099-01-01T00:00:00.000Z" },
      { tableName: "reading_items", rowId: "d", encryptedData: "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", clientUpdatedAt: "2099-01-01T00:00:00.000Z" },
      { tableName: "reading_items", rowId: "e" },
      // A deletion in a table a newer version syncs: nothing here to apply.
      { tableName: "tabella_futura", rowId: "f", deletedAt: "2099-01-01T00:00:00.000Z" },
      null,
    ];
    const counters = { reading: pull.emptyCounters() };
    const changed = new Set<string>();
    await pushAnswer.recordPushAnswer(database, await scope(), answer, answer.payload, { ok: true, stale }, counters, changed as never);
    expect(await titles()).toEqual(["a: A2", "b: B dal servizio"]);
    expect(await loggedRows()).toEqual(["reading_items/a"]);
    expect(counters.reading).toMatchObject({ pulled: 1, deleted: 1, unread: { count: 1, lastError: "decifratura non riuscita" } });
    expect([...changed]).toEqual(["reading"]);
    expect((await retries.loadRemoteRetries(database)).map((row) => [row.rowId, row.attempts])).toEqual([
      ["z", 2],
      ["d", 1],
    ]);
  });

  it.each([
    ["no refusals", [], ["reading_items/c"]],
    ["an answer whose refusals are not a list", "nessuno", ["reading_items/c"]],
  ])("with %s, clears only what it took", async (_case, stale, left) => {
    for (const id of ["a", "b", "c"]) await insert("reading_items", book(id, id, "2026-01-01T00:00:00.000Z"));
    await record(["a", "b"], stale);
    expect(await loggedRows()).toEqual(left);
  });

  it("applies the winners of a full upload whose rows were never logged", async () => {
    await changeLog.quietly(database, () => insert("reading_items", book("a", "Qui", "2026-01-01T00:00:00.000Z")));
    const outcome = await record(["a"], [await sealedBook("a", "Dal servizio", "2099-01-01T00:00:00.000Z")], []);
    expect(await titles()).toEqual(["a: Dal servizio"]);
    expect(outcome.counters.pulled).toBe(1);
  });

  it("takes a refused row this device already holds as the service keeps it without a change", async () => {
    await changeLog.quietly(database, () => insert("reading_items", book("a", "Uguale", "2026-01-01T00:00:00.000Z")));
    await database.batch([changeLog.markPending("reading_items", ["a"])]);
    const outcome = await record(["a"], [await sealedBook("a", "Uguale", "2026-01-01T00:00:00.000Z")]);
    expect(await titles()).toEqual(["a: Uguale"]);
    expect(await logged()).toEqual([]);
    expect(outcome.counters).toMatchObject({ pulled: 0, unread: { count: 0 } });
  });

  it("pulls the rows kept to read again unless a newer copy arrives, and gives one up after its last attempt", async () => {
    const kept = async (id: string, attempts: number, readable = true) => ({
      ...(readable ? await sealedBook(id, `Riletto ${id}`, "2026-01-01T00:00:00.000Z") : { tableName: "reading_items", rowId: id, encryptedData: "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", clientUpdatedAt: "2026-01-01T00:00:00.000Z" }),
      attempts,
    });
    await retries.saveRemoteRetries(database, [await kept("r1", 1), await kept("r2", 1), await kept("r3", retries.MAX_REMOTE_ATTEMPTS - 1, false), await kept("r4", 1, false)]);
    const answer = { rows: [await sealedBook("r2", "Arrivato ora", "2026-01-02T00:00:00.000Z")], tombstones: [], cursor: "cursore-2" };
    const bridge = globalThis.__KELVARA__!;
    const invoke = bridge.invoke.bind(bridge);
    bridge.invoke = (cmd, args, options) => (cmd === "post_sync_request" ? Promise.resolve({ status: 200, body: JSON.stringify(answer) }) : invoke(cmd, args, options));
    try {
      const counters = { reading: pull.emptyCounters() };
      const context = { ...(await scope()), database, accessToken: "t", since: "cursore-1", preserveLocalRowsOnRemoteDelete: false, counters, changed: new Set<never>() };
      const { givenUp } = await pull.pullChanges(context);
      expect(givenUp.map((row) => [row.rowId, row.attempts])).toEqual([["r3", retries.MAX_REMOTE_ATTEMPTS]]);
      expect(await titles()).toEqual(["r1: Riletto r1", "r2: Arrivato ora"]);
      expect((await retries.loadRemoteRetries(database)).map((row) => [row.rowId, row.attempts])).toEqual([["r4", 2]]);
      expect(await bookkeeping.readSyncValue(database, bookkeeping.PULL_CURSOR)).toBe("cursore-2");
      // Kept apart, under the keys earlier versions wrote.
      expect((await database.select<{ key: string }>("SELECT key FROM sync_state ORDER BY key")).map((row) => row.key)).toEqual(["pullCursor", "remoteRowRetries"]);
    } finally {
      bridge.invoke = invoke;
    }
  });

  it("keeps the newest rows to read again, and forgets the list when it is empty", async () => {
    const row = await sealedBook("r", "R", "2026-01-01T00:00:00.000Z");
    const many = Array.from({ length: retries.MAX_REMOTE_RETRIES + 1 }, (_, i) => ({ ...row, rowId: `r${i}`, attempts: 1 }));
    await retries.saveRemoteRetries(database, many);
    const kept = await retries.loadRemoteRetries(database);
    expect(kept).toHaveLength(retries.MAX_REMOTE_RETRIES);
    expect([kept[0].rowId, kept.at(-1)!.rowId]).toEqual(["r1", `r${retries.MAX_REMOTE_RETRIES}`]);
    await retries.saveRemoteRetries(database, []);
    expect(await bookkeeping.readSyncValue(database, bookkeeping.REMOTE_RETRIES)).toBeNull();
    expect(await retries.loadRemoteRetries(database)).toEqual([]);
  });

  it("reads back only rows it can retry, and the list an older version kept in local storage", async () => {
    const row = { ...(await sealedBook("r", "R", "2026-01-01T00:00:00.000Z")), attempts: 1 };
    const broken = [null, { ...row, tableName: 1 }, { ...row, rowId: null }, { ...row, encryptedData: 2 }, { ...row, clientUpdatedAt: undefined }, { ...row, attempts: "1" }];
    await bookkeeping.writeSyncValue(database, bookkeeping.REMOTE_RETRIES, JSON.stringify([...broken, row]));
    expect(await retries.loadRemoteRetries(database)).toEqual([row]);
    for (const text of ["{non json", '{"rows":[]}']) {
      await bookkeeping.writeSyncValue(database, bookkeeping.REMOTE_RETRIES, text);
      expect(await retries.loadRemoteRetries(database)).toEqual([]);
    }
    await bookkeeping.writeSyncValue(database, bookkeeping.REMOTE_RETRIES, null);
    // The page's local storage, as the app reaches it.
    Object.defineProperty(globalThis, "window", { value: globalThis, configurable: true });
    try {
      localStorage.setItem("kelvara.sync.remoteRowRetries", JSON.stringify([row, { tableName: "x" }]));
      expect(await retries.loadRemoteRetries(database)).toEqual([row]);
      await retries.saveRemoteRetries(database, [row]);
      expect(localStorage.getItem("kelvara.sync.remoteRowRetries")).toBeNull();
      expect(await retries.loadRemoteRetries(database)).toEqual([row]);
    } finally {
      Reflect.deleteProperty(globalThis, "window");
    }
  });
});

describe("history", () => {
  it("keeps the newest 50 entries of the last 10 days and reads the newest 20", async () => {
    const old = new Date(Date.now() - 11 * 86_400_000).toISOString();
    await database.execute("INSERT INTO sync_history (synced_at, module, details) VALUES ($1, 'kanban', 'not json')", [old]);
    for (let i = 0; i < 55; i += 1)
      await history.appendSyncHistory(database, [{ syncedAt: new Date().toISOString(), module: `m${i}`, pushed: i, pulled: 0, deleted: 0, details: [] }]);
    expect(await database.select("SELECT COUNT(*) AS count FROM sync_history")).toEqual([{ count: 50 }]);
    expect(await database.select("SELECT module FROM sync_history ORDER BY id LIMIT 1")).toEqual([{ module: "m5" }]);
    const read = await history.loadSyncHistory();
    expect(read.map((entry) => entry.module)).toEqual(Array.from({ length: 20 }, (_, i) => `m${54 - i}`));
    expect(read[0]).toEqual({ syncedAt: expect.any(String), module: "m54", pushed: 54, pulled: 0, deleted: 0, details: [] });
  });
});

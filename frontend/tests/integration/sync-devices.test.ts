// @vitest-environment jsdom
// Sync between devices, each with its own host, database, credential store and local storage,
// through one reference service: rows travel encrypted both ways, the later edit wins,
// deletions travel, and the faults a service or a clock can cause lose nothing.
import { describe, expect, it } from "vitest";
import { exec, keyedDevice as keyedDeviceIn, pushesOf as pushes, runSyncOn as sync, sql, type SyncDevice as Dev } from "../syncDeviceSteps";
import { EMAIL, loadSyncModules, PASSWORD, trustByEmail, setUpDeviceWorld } from "../syncWorld";

const context = setUpDeviceWorld(loadSyncModules);

const MODULES = { kanban: true, reading: true };

/** Signs the device in, lets it hold the account's key and switches kanban and reading on. */
const keyedDevice = (name: string, recoveryCode?: string) => keyedDeviceIn(context, name, MODULES, recoveryCode);

const state = (dev: Dev) => dev.run(({ sync }) => sync.getSyncState());
const titles = async (dev: Dev) => (await sql<{ title: string }>(dev, "SELECT title FROM tasks ORDER BY title")).map((row) => row.title);
const serviceState = () => context.world.client.hook<Record<string, unknown>>("GET", "/state");

/** A board with one workspace, its default columns and two tasks, and one book. */
async function seedA(a: Dev) {
  return a.run(async ({ boards, data }) => {
    const projectId = await boards.createProject({ name: "Casa" });
    const database = await data.openRepositoryDatabase();
    const [column] = await database.select<{ id: string }>("SELECT id FROM board_columns WHERE project_id = $1 ORDER BY position", [projectId]);
    const first = await boards.createTask({ projectId, columnId: column.id, title: "Riparare la bicicletta" });
    const second = await boards.createTask({ projectId, columnId: column.id, title: "Comprare il pane" });
    const now = data.nowIso();
    await database.execute(
      "INSERT INTO reading_items (id, title, category, summary, status, created_at, updated_at) VALUES ($1, $2, 'Romanzo', $3, 'toRead', $4, $4)",
      ["book-1", "Il nome della rosa", "Un giallo in un'abbazia", now],
    );
    return { projectId, columnId: column.id, first, second };
  });
}

describe("two devices", () => {
  it("carry rows both ways as cipher text only; the later edit wins; deletions travel both ways", async () => {
    const a = await keyedDevice("device-a");
    const board = await seedA(a.dev);
    expect(await sync(a.dev)).toBe(true);

    const stored = JSON.stringify((await serviceState()).syncData);
    expect(stored).toContain("encryptedData");
    for (const plain of ["Riparare la bicicletta", "Comprare il pane", "Il nome della rosa", "giallo in un", "Casa"]) expect(stored).not.toContain(plain);

    const b = await keyedDevice("device-b", a.recoveryCode);
    expect(b.keyId).toBe(a.keyId);
    const applied: unknown[] = [];
    const listen = (event: Event) => applied.push((event as CustomEvent).detail);
    window.addEventListener("kelvara:sync-applied", listen);
    expect(await sync(b.dev, { preserveLocalRowsOnRemoteDelete: true })).toBe(true);
    window.removeEventListener("kelvara:sync-applied", listen);
    expect(applied).toEqual([{ modules: ["kanban", "reading"] }]);
    expect(await titles(b.dev)).toEqual(["Comprare il pane", "Riparare la bicicletta"]);
    expect(await sql(b.dev, "SELECT title, summary FROM reading_items")).toEqual([{ title: "Il nome della rosa", summary: "Un giallo in un'abbazia" }]);
    // B sent back nothing it had just received.
    expect(pushes(b.dev)).toEqual([]);

    // The later edit wins, whichever device syncs first.
    const edit = (dev: Dev, title: string) =>
      exec(dev, "UPDATE tasks SET title = $1, updated_at = $2 WHERE id = $3", [title, new Date().toISOString(), board.first]);
    await edit(a.dev, "Riparare la bici (A)");
    await new Promise((resolve) => setTimeout(resolve, 5));
    await edit(b.dev, "Riparare la bici (B)");
    expect(await sync(a.dev)).toBe(true);
    expect(await sync(b.dev)).toBe(true);
    expect(await sync(a.dev)).toBe(true);
    for (const dev of [a.dev, b.dev]) expect(await titles(dev)).toEqual(["Comprare il pane", "Riparare la bici (B)"]);

    // B deletes a task, A deletes the book.
    await b.dev.run(({ boards }) => boards.deleteTask(board.second));
    await a.dev.run(async ({ data }) => {
      const database = await data.openRepositoryDatabase();
      await data.recordDeletion(database, "reading_items", "book-1");
      await database.execute("DELETE FROM reading_items WHERE id = $1", ["book-1"]);
    });
    expect(await sync(b.dev)).toBe(true);
    expect(await sync(a.dev)).toBe(true);
    expect(await sync(b.dev)).toBe(true);
    for (const dev of [a.dev, b.dev]) {
      expect(await titles(dev)).toEqual(["Riparare la bici (B)"]);
      expect(await sql(dev, "SELECT id FROM reading_items")).toEqual([]);
    }
    // Applying a remote deletion wrote no deletion record of its own.
    expect(await sql(a.dev, "SELECT table_name, row_id FROM sync_deletions")).toEqual([{ table_name: "reading_items", row_id: "book-1" }]);
    expect(await sql(b.dev, "SELECT table_name, row_id FROM sync_deletions")).toEqual([{ table_name: "tasks", row_id: board.second }]);

    const history = await a.dev.run(({ sync }) => sync.loadSyncHistory());
    expect(history[0]).toMatchObject({ module: expect.stringMatching(/kanban|reading/), details: expect.any(Array) });
    expect(history.flatMap((entry) => entry.details)).toContainEqual({ direction: "download", action: "delete", tableName: "tasks", rowId: board.second });
    expect((await state(a.dev)).status).toBe("ok");
  });
});

const tokenOf = (dev: Dev) => (JSON.parse(dev.storage.getItem("kelvara.authState") ?? "{}") as { accessToken: string }).accessToken;
const keychain = (dev: Dev, key: string) => dev.harness.bridge.invoke("keychain_get", { key }).then((value) => value as string, () => null);

/** Seals a row with the device's stored data key, as another device would push it. */
async function sealWithKeyOf(dev: Dev, row: Record<string, unknown>): Promise<string> {
  const record = JSON.parse((await keychain(dev, "sync-dek-record-v1"))!) as { dek: string };
  const key = await crypto.subtle.importKey("raw", Buffer.from(record.dek, "base64"), "AES-GCM", false, ["encrypt"]);
  const iv = crypto.getRandomValues(new Uint8Array(12));
  const sealed = new Uint8Array(await crypto.subtle.encrypt({ name: "AES-GCM", iv }, key, new TextEncoder().encode(JSON.stringify(row))));
  return Buffer.concat([iv, sealed]).toString("base64");
}

describe("faults that lose nothing", () => {
  it("pushes edits of a device whose clock is behind the service, and edits made while a run is under way", async () => {
    const a = await keyedDevice("device-a");
    const board = await seedA(a.dev);
    await context.world.client.hook("POST", "/clock", { offsetSeconds: 120 });
    expect(await sync(a.dev)).toBe(true);

    await exec(a.dev, "UPDATE tasks SET title = 'Bici riparata', updated_at = $1 WHERE id = $2", [new Date().toISOString(), board.first]);
    expect(await sync(a.dev)).toBe(true);
    expect(pushes(a.dev).at(-1)!.rows.map((row) => row.rowId)).toEqual([board.first]);

    // An edit while the push is on its way.
    await exec(a.dev, "UPDATE tasks SET title = 'Pane comprato', updated_at = $1 WHERE id = $2", [new Date().toISOString(), board.second]);
    await context.world.client.hook("POST", "/faults", { path: "/api/v1/sync/push", delayMs: 600, times: 1 });
    const sent = pushes(a.dev).length;
    const running = sync(a.dev);
    while (pushes(a.dev).length === sent) await new Promise((resolve) => setTimeout(resolve, 10));
    await exec(a.dev, "UPDATE tasks SET title = 'Riparare anche il campanello', updated_at = $1 WHERE id = $2", [new Date().toISOString(), board.first]);
    await a.dev.run(({ sync }) => sync.markSyncUpdateRequested("kanban"));
    expect(await running).toBe(true);
    expect((await state(a.dev)).updateRequested).toBe(true);

    expect(await sync(a.dev)).toBe(true);
    expect(pushes(a.dev).at(-1)!.rows.map((row) => row.rowId)).toEqual([board.first]);
    expect((await state(a.dev)).updateRequested).toBe(false);
    const b = await keyedDevice("device-b", a.recoveryCode);
    expect(await sync(b.dev)).toBe(true);
    expect(await titles(b.dev)).toEqual(["Pane comprato", "Riparare anche il campanello"]);
  });

  it("keeps a pulled row it cannot read or apply, tries it again at the next run, and refuses a row put in another's place", async () => {
    const a = await keyedDevice("device-a");
    const board = await seedA(a.dev);
    expect(await sync(a.dev)).toBe(true);
    const now = new Date().toISOString();
    const taskRow = { id: "task-x", project_id: board.projectId, column_id: board.columnId, title: "Arrivata dopo", notes: "", effort: "Nessuna", lane: "general", position: 9, start_date: null, due_date: null, timeline_color: null, created_at: now, updated_at: now };
    const itemRow = { id: "item-x", task_id: "task-x", label: "Figlia in anticipo", completed: 0, due_date: null, position: 0, created_at: now, updated_at: now };
    const stored = (await serviceState()) as { syncData: Record<string, { rows: Record<string, { encryptedData: string }> }> };
    const firstTask = Object.values(stored.syncData)[0].rows[`tasks|${board.first}`].encryptedData;
    const push = (rows: Record<string, unknown>[]) =>
      context.world.client.call("POST", "/sync/push", { rows: rows.map((row) => ({ clientUpdatedAt: now, keyId: a.keyId, ...row })), tombstones: [] }, tokenOf(a.dev));
    await push([
      { tableName: "task_checklist_items", rowId: "item-x", encryptedData: await sealWithKeyOf(a.dev, itemRow) },
      { tableName: "tasks", rowId: "broken", encryptedData: Buffer.from(crypto.getRandomValues(new Uint8Array(64))).toString("base64") },
      { tableName: "tasks", rowId: "task-spliced", encryptedData: firstTask },
    ]);

    const b = await keyedDevice("device-b", a.recoveryCode);
    expect(await sync(b.dev)).toBe(true);
    expect(await sql(b.dev, "SELECT id FROM tasks WHERE id IN ('task-spliced', 'broken') UNION SELECT id FROM task_checklist_items")).toEqual([]);
    expect(await sql(b.dev, "SELECT id FROM tasks WHERE id = $1", [board.first])).toEqual([{ id: board.first }]);
    const kanban = (await b.dev.run(({ sync }) => sync.loadSyncHistory())).find((entry) => entry.module === "kanban")!;
    expect(kanban.error).toMatch(/^3 righe remote non importate \((task_checklist_items, tasks|tasks, task_checklist_items)\)/);
    const retried = async () => {
      const [stored] = await sql<{ value: string }>(b.dev, "SELECT value FROM sync_state WHERE key = 'remoteRowRetries'");
      return (JSON.parse(stored?.value ?? "[]") as { rowId: string }[]).map((row) => row.rowId).sort();
    };
    expect(await retried()).toEqual(["broken", "item-x", "task-spliced"]);

    await push([{ tableName: "tasks", rowId: "task-x", encryptedData: await sealWithKeyOf(a.dev, taskRow) }]);
    expect(await sync(b.dev)).toBe(true);
    expect(await sql(b.dev, "SELECT id, label FROM task_checklist_items")).toEqual([{ id: "item-x", label: "Figlia in anticipo" }]);
    expect(await retried()).toEqual(["broken", "task-spliced"]);
  });

  it("waits out rate limits, sends in bounded batches, and sends again what the service did not confirm", async () => {
    const a = await keyedDevice("device-a");
    await a.dev.run(async ({ data }) => {
      const database = await data.openRepositoryDatabase();
      const now = data.nowIso();
      for (let i = 0; i < 120; i += 1)
        await database.execute("INSERT INTO reading_items (id, title, category, status, created_at, updated_at) VALUES ($1, $2, 'Saggio', 'toRead', $3, $3)", [`book-${i}`, `Libro ${i}`, now]);
      await data.recordDeletions(database, "reading_items", Array.from({ length: 450 }, (_, i) => `gone-${i}`));
    });
    await context.world.client.hook("POST", "/faults", { path: "/api/v1/sync/push", status: 429, error: "TOO_MANY_REQUESTS", times: 2 });
    expect(await sync(a.dev)).toBe(true);
    const sizes = pushes(a.dev).map((batch) => [batch.rows.length, batch.tombstones.length]);
    expect(sizes).toEqual([[50, 0], [50, 0], [50, 0], [50, 0], [20, 0], [0, 200], [0, 200], [0, 50]]);

    const lastSyncAt = a.dev.storage.getItem("kelvara.sync.lastSyncAt");
    await exec(a.dev, "UPDATE reading_items SET title = 'Cambiato', updated_at = $1 WHERE id = 'book-1'", [new Date().toISOString()]);
    await context.world.client.hook("POST", "/faults", { path: "/api/v1/sync/push", json: { ok: true, rowsAccepted: 0 }, times: 1 });
    expect(await sync(a.dev)).toBe(false);
    expect(await state(a.dev)).toMatchObject({ status: "error", lastError: "Sincronizzazione incompleta: il server non ha confermato tutti i dati. Riprova." });
    expect(a.dev.storage.getItem("kelvara.sync.lastSyncAt")).toBe(lastSyncAt);
    expect(await sync(a.dev)).toBe(true);
    expect(pushes(a.dev).at(-1)!.rows.map((row) => row.rowId)).toEqual(["book-1"]);

    await exec(a.dev, "UPDATE reading_items SET title = 'Ancora', updated_at = $1 WHERE id = 'book-2'", [new Date().toISOString()]);
    await context.world.client.hook("POST", "/faults", { path: "/api/v1/sync/push", status: 429, error: "TOO_MANY_REQUESTS", times: 4 });
    expect(await sync(a.dev)).toBe(false);
    expect((await state(a.dev)).lastError).toBe("Troppe richieste sync: riprova tra qualche minuto");
  });

  it("does nothing on another database profile", async () => {
    const a = await keyedDevice("device-a");
    await a.dev.run(({ data }) => data.setActiveDatabaseProfile(data.createDatabaseProfile("Lavoro").id));
    const before = a.dev.harness.calls.length;
    expect(await sync(a.dev)).toBe(true);
    expect(a.dev.harness.calls.slice(before).filter((call) => call.cmd === "post_sync_request")).toEqual([]);
  });
});

describe("a suspended account", () => {
  it("starts again under a new key; another device sees the mismatch, keeps its old key, and a third unlocks with the new recovery code", async () => {
    const a = await keyedDevice("device-a");
    const board = await seedA(a.dev);
    expect(await sync(a.dev)).toBe(true);
    const b = await keyedDevice("device-b", a.recoveryCode);
    expect(await sync(b.dev)).toBe(true);

    const NEW_PASSWORD = "Nuova#Chiave9";
    await a.dev.run(async ({ api, session }) => api.changePassword((await session.getValidAccessToken())!, PASSWORD, NEW_PASSWORD, { compromised: true }));
    for (const dev of [a.dev, b.dev]) {
      expect(await sync(dev)).toBe(false);
      expect(await state(dev)).toMatchObject({ status: "error", lastError: "Sincronizzazione sospesa: apri Impostazioni → Sincronizzazione", keyState: { kind: "suspended" } });
    }
    await exec(b.dev, "UPDATE tasks SET title = 'Modificata da B', updated_at = $1 WHERE id = $2", [new Date().toISOString(), board.second]);

    expect(await a.dev.run(({ sync }) => sync.recoverAndResetSync())).toBe(true);
    const newKeyId = JSON.parse((await keychain(a.dev, "sync-dek-record-v1"))!).keyId as string;
    expect(newKeyId).not.toBe(a.keyId);
    expect(await state(a.dev)).toMatchObject({ status: "ok", keyState: { kind: "keyed", keyId: newKeyId } });

    expect(await sync(b.dev)).toBe(false);
    expect(await state(b.dev)).toMatchObject({ status: "error", lastError: "Sblocca i dati sincronizzati: apri Impostazioni → Sincronizzazione", keyState: { kind: "keyless" } });
    expect(JSON.parse((await keychain(b.dev, "sync-dek-record-v1"))!).keyId).toBe(a.keyId);

    const newCode = await a.dev.run(async ({ keys, session }) => keys.createSyncKeyManager(a.userId, session.getValidAccessToken).createRecoveryCode());
    const c = await context.device("device-c");
    await c.run(({ api }) => api.login(EMAIL, NEW_PASSWORD));
    await trustByEmail(context.world.client, c.storage);
    const cManager = await c.run(({ keys, session }) => keys.createSyncKeyManager(a.userId, session.getValidAccessToken));
    await expect(c.run(() => cManager.unlockWithRecoveryCode(a.recoveryCode))).rejects.toMatchObject({ code: "WRONG_RECOVERY_CODE" });
    expect(await c.run(() => cManager.unlockWithRecoveryCode(newCode))).toBe(newKeyId);
    await c.run(async ({ sync, session }) => {
      sync.activateSyncForAccount((await session.getValidAccessToken())!);
      sync.saveEnabledModules({ ...sync.loadEnabledModules(), ...MODULES }, sync.loadEnabledModules());
    });
    expect(await sync(c)).toBe(true);
    expect(await titles(c)).toEqual(["Comprare il pane", "Riparare la bicicletta"]);

    const bManager = await b.dev.run(({ keys, session }) => keys.createSyncKeyManager(a.userId, session.getValidAccessToken));
    expect(await b.dev.run(() => bManager.unlockWithRecoveryCode(newCode))).toBe(newKeyId);
    expect(await sync(b.dev)).toBe(true);
    expect(await sync(c)).toBe(true);
    expect(await titles(c)).toEqual(["Modificata da B", "Riparare la bicicletta"]);
  });
});

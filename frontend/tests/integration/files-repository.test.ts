// The files module's repositories on a real database through the real host.
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import type { SqlDatabase } from "../../src/host";
import { installMemoryStorage, removeLocalStorage, type MemoryStorage } from "../memory-storage";
import { startHarness, type Harness } from "../harness";

vi.setConfig({ testTimeout: 60_000, hookTimeout: 60_000 });

type Repository = typeof import("../../src/files/repository");

interface Page {
  repo: Repository;
  db: SqlDatabase;
  storage: MemoryStorage;
}

let host: Harness;
let page: Page;

// A new page load; a new profile of its own unless the storage of an earlier one is given.
async function openPage(storage?: MemoryStorage): Promise<Page> {
  vi.resetModules();
  const store = storage ?? installMemoryStorage();
  Object.defineProperty(globalThis, "localStorage", { value: store, configurable: true, writable: true });
  const data = await import("../../src/data");
  if (!storage) data.createDatabaseProfile("File");
  const repo = await import("../../src/files/repository");
  const db = await data.loadActiveDatabase();
  await data.ensureSchema(db);
  return { repo, db, storage: store };
}

beforeAll(async () => {
  host = await startHarness();
  page = await openPage();
});
afterAll(async () => {
  removeLocalStorage();
  await host.stop();
});

const count = async (db: SqlDatabase, table: string) =>
  Number((await db.select<{ n: number }>(`SELECT COUNT(*) AS n FROM ${table}`))[0].n);

async function device(repo: Repository, name: string, type = "NAS") {
  return repo.saveFileDevice({ name, type });
}

describe("seeds and loading", () => {
  it("seed a new profile once, and again at the next start after every device is gone", async () => {
    const fresh = await openPage();
    const data = await fresh.repo.loadFilesData();
    expect(data.devices.map((d) => [d.name, d.type, d.color])).toEqual([
      ["HDD Archivio", "HDD", "#a6abb8"],
      ["MacBook Pro", "Mac", "#8fa6ff"],
      ["NAS Casa", "NAS", "#4fd37b"],
      ["SSD Samsung 1TB", "SSD", "#f2b84b"],
    ]);
    expect(data.folders).toHaveLength(1);
    expect(data.folders[0]).toMatchObject({ name: "Lavoro", parentId: null, tags: ["lavoro", "documenti"] });
    expect(data.backups.map((b) => [b.backupType, b.method, b.path, b.status]).sort()).toEqual([
      ["Completo", "Automatico", "/backup/mac/lavoro", "updated"],
      ["Parziale", "Manuale", "/Lavoro_essenziale", "needs_update"],
    ]);

    // A second start of the same profile adds nothing.
    const again = await openPage(fresh.storage);
    expect(await count(again.db, "file_devices")).toBe(4);

    // Deleting every device cascades to the folder and its backups, and writes no deletion record.
    for (const d of data.devices) await again.repo.deleteFileDevice(d.id);
    expect([await count(again.db, "file_folders"), await count(again.db, "file_backups")]).toEqual([0, 0]);
    const records = await again.db.select("SELECT * FROM sync_deletions WHERE table_name LIKE 'file_%'");
    expect(records).toEqual([]);

    const restarted = await openPage(fresh.storage);
    const seeded = await restarted.repo.loadFilesData();
    expect([seeded.devices.length, seeded.folders.length, seeded.backups.length]).toEqual([4, 1, 2]);
    expect(seeded.devices.map((d) => d.id)).not.toContain(data.devices[0].id);
  });

  it("orders top-level folders first, then by name without case; normalises unlisted values on read", async () => {
    const { repo, db } = page;
    const mac = await device(repo, "Zeta", "Mac");
    const top = await repo.saveFileFolder({ name: "beta", primaryDeviceId: mac });
    await repo.saveFileFolder({ name: "Alfa", primaryDeviceId: mac, parentId: top });
    await repo.saveFileFolder({ name: "Gamma", primaryDeviceId: mac });
    const now = new Date().toISOString();
    await db.execute("INSERT INTO file_devices (id, name, type, created_at, updated_at) VALUES ('odd', 'odd', 'Laptop', $1, $1)", [now]);
    await db.execute(
      "INSERT INTO file_backups (id, folder_id, destination_device_id, backup_type, method, status, created_at, updated_at) VALUES ('tm', $2, 'odd', 'incrementale', 'Time Machine', 'ok', $1, $1)",
      [now, top],
    );
    const data = await repo.loadFilesData();
    const names = data.folders.map((f) => f.name).filter((n) => ["Alfa", "beta", "Gamma"].includes(n));
    expect(names).toEqual(["beta", "Gamma", "Alfa"]);
    expect(data.devices.find((d) => d.id === "odd")?.type).toBe("Altro");
    expect(data.backups.find((b) => b.id === "tm")).toMatchObject({ backupType: "Completo", method: "Automatico", status: "updated" });
    await repo.deleteFileDevice("odd");
  });
});

describe("saving", () => {
  it("trims and normalises, keeps created_at on a second save and moves updated_at", async () => {
    const { repo, db } = page;
    const id = await repo.saveFileDevice({ id: "  dev-1 ", name: "  Portatile ", type: "Laptop", color: "  ", notes: " n " });
    expect(id).toBe("dev-1");
    const [first] = await db.select<Record<string, string>>("SELECT * FROM file_devices WHERE id = 'dev-1'");
    expect(first).toMatchObject({ name: "Portatile", type: "Altro", color: "#7f8da3", notes: "n" });
    await new Promise((resolve) => setTimeout(resolve, 5));
    await repo.saveFileDevice({ id, name: "Portatile", type: "PC", color: "#123456" });
    const [second] = await db.select<Record<string, string>>("SELECT * FROM file_devices WHERE id = 'dev-1'");
    expect(second).toMatchObject({ type: "PC", color: "#123456", created_at: first.created_at });
    expect(second.updated_at > first.updated_at).toBe(true);

    const folder = await repo.saveFileFolder({
      name: " Foto ",
      primaryDeviceId: id,
      parentId: "  ",
      path: "  ~/Foto  ",
      tags: ["  viaggi ", "", "casa"],
      lastModifiedAt: "",
    });
    const [row] = await db.select<Record<string, unknown>>("SELECT * FROM file_folders WHERE id = $1", [folder]);
    expect(row).toMatchObject({ name: "Foto", parent_id: null, path: "~/Foto", tags: '["viaggi","casa"]', last_modified_at: null });

    const backup = await repo.saveFileBackup({
      folderId: folder,
      destinationDeviceId: id,
      backupType: "weird",
      method: "script",
      status: "done",
      path: " /mnt/copia ",
      lastBackupAt: "2025-03-05T12:00:00.000Z",
    });
    const [b] = await db.select<Record<string, unknown>>("SELECT * FROM file_backups WHERE id = $1", [backup]);
    expect(b).toMatchObject({ backup_type: "Completo", method: "Automatico", status: "updated", path: "/mnt/copia", last_backup_at: "2025-03-05T12:00:00.000Z" });
    await repo.deleteFileDevice(id);
  });

  it("deleting a folder removes its sub-folders and their backups", async () => {
    const { repo, db } = page;
    const nas = await device(repo, "NAS cascade");
    const parent = await repo.saveFileFolder({ name: "P", primaryDeviceId: nas });
    const child = await repo.saveFileFolder({ name: "C", primaryDeviceId: nas, parentId: parent });
    await repo.saveFileBackup({ folderId: child, destinationDeviceId: nas, backupType: "Completo", method: "Manuale", status: "updated" });
    await repo.deleteFileFolder(parent);
    expect(await db.select("SELECT id FROM file_folders WHERE id IN ($1, $2)", [parent, child])).toEqual([]);
    expect(await db.select("SELECT id FROM file_backups WHERE folder_id = $1", [child])).toEqual([]);
    await repo.deleteFileDevice(nas);
  });
});

describe("marking changes", () => {
  async function status(db: SqlDatabase, id: string) {
    const [row] = await db.select<{ status: string; last_backup_at: string | null }>(
      "SELECT status, last_backup_at FROM file_backups WHERE id = $1",
      [id],
    );
    return row;
  }

  it("a modified sub-folder needs its parent's manual full backups, not partial ones; its automatic backups are current", async () => {
    const { repo, db } = page;
    const nas = await device(repo, "NAS mark");
    const root = await repo.saveFileFolder({ name: "Root", primaryDeviceId: nas });
    const parent = await repo.saveFileFolder({ name: "Parent", primaryDeviceId: nas, parentId: root });
    const sub = await repo.saveFileFolder({ name: "Sub", primaryDeviceId: nas, parentId: parent });
    const base = { destinationDeviceId: nas, status: "updated", lastBackupAt: "2020-01-01T12:00:00.000Z" };
    const fullManual = await repo.saveFileBackup({ ...base, folderId: parent, backupType: "Completo", method: "Manuale" });
    const rootFull = await repo.saveFileBackup({ ...base, folderId: root, backupType: "Completo", method: "Manuale" });
    const partial = await repo.saveFileBackup({ ...base, folderId: parent, backupType: "Parziale", method: "Manuale" });
    const own = await repo.saveFileBackup({ ...base, folderId: sub, backupType: "Parziale", method: "Automatico", status: "needs_update" });
    await db.execute("UPDATE file_backups SET method = 'Time Machine' WHERE id = $1", [own]);

    await repo.markFolderModified(sub);
    expect(await status(db, fullManual)).toEqual({ status: "needs_update", last_backup_at: "2020-01-01T12:00:00.000Z" });
    expect((await status(db, rootFull)).status).toBe("needs_update");
    expect(await status(db, partial)).toEqual({ status: "updated", last_backup_at: "2020-01-01T12:00:00.000Z" });
    const ownAfter = await status(db, own);
    expect(ownAfter.status).toBe("updated");
    expect(ownAfter.last_backup_at! > "2020-01-02").toBe(true);
    const [parentRow] = await db.select<{ last_modified_at: string | null }>("SELECT last_modified_at FROM file_folders WHERE id = $1", [parent]);
    expect(parentRow.last_modified_at).toBeNull();

    await repo.markBackupUpdated(fullManual);
    expect((await status(db, fullManual)).status).toBe("updated");
    await repo.deleteFileDevice(nas);
  });

  it("ends the walk up the parents on a cycle in the records", async () => {
    const { repo, db } = page;
    const nas = await device(repo, "NAS cycle");
    const a = await repo.saveFileFolder({ name: "A", primaryDeviceId: nas });
    const b = await repo.saveFileFolder({ name: "B", primaryDeviceId: nas, parentId: a });
    const c = await repo.saveFileFolder({ name: "C", primaryDeviceId: nas, parentId: b });
    await db.execute("UPDATE file_folders SET parent_id = $1 WHERE id = $2", [c, a]);
    const onA = await repo.saveFileBackup({ folderId: a, destinationDeviceId: nas, backupType: "Completo", method: "Manuale", status: "updated" });
    const onC = await repo.saveFileBackup({ folderId: c, destinationDeviceId: nas, backupType: "Completo", method: "Manuale", status: "updated" });
    await repo.markFolderModified(b);
    expect([(await status(db, onA)).status, (await status(db, onC)).status]).toEqual(["needs_update", "needs_update"]);
    await db.execute("UPDATE file_folders SET parent_id = NULL WHERE id = $1", [a]);
    await repo.deleteFileDevice(nas);
  });
});

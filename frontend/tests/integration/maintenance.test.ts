// Database maintenance on a real file: VACUUM only with enough free pages and time
// since the last one (an injected clock), history pruning and payload clearing.
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { SqlDatabase } from "../../src/host";
import { readAppSettingOn } from "../../src/data/app-settings";
import { LAST_VACUUM_SETTING_KEY, runDatabaseMaintenance } from "../../src/data/maintenance";
import { migrateSchema } from "../../src/data/schema/migrate-schema";
import { startHarness, type Harness } from "../harness";

let host: Harness;
let db: SqlDatabase;
beforeAll(async () => {
  host = await startHarness();
  db = await SqlDatabase.load("sqlite:kelvara-profile-maintenance.db");
  await migrateSchema(db);
});
afterAll(() => host.stop());

const T0 = new Date("2026-06-01T00:00:00.000Z");
const hoursAfter = (hours: number) => new Date(T0.getTime() + hours * 3_600_000);

async function freePages(): Promise<number> {
  return (await db.select<{ freelist_count: number }>("PRAGMA freelist_count"))[0].freelist_count;
}

// Deletes `count` of the 1 MiB blobs, leaving about that many MiB on the free list.
async function freeMegabytes(count: number): Promise<void> {
  await db.execute("DELETE FROM ballast WHERE rowid IN (SELECT rowid FROM ballast LIMIT $1)", [count]);
}

describe("VACUUM", () => {
  beforeAll(async () => {
    await db.execute("CREATE TABLE ballast (b BLOB)");
    await db.execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) INSERT INTO ballast SELECT zeroblob(1048576) FROM n",
    );
  });

  it("runs only with 10 MiB and a tenth of the file free, then waits 720 hours", async () => {
    await freeMegabytes(9);
    const nineMiB = await freePages();
    await runDatabaseMaintenance(db, { now: () => T0 });
    expect(await freePages()).toBe(nineMiB);
    expect(await readAppSettingOn(db, LAST_VACUUM_SETTING_KEY)).toBe("");

    await freeMegabytes(3);
    await runDatabaseMaintenance(db, { now: () => T0 });
    expect(await freePages()).toBe(0);
    expect(await readAppSettingOn(db, LAST_VACUUM_SETTING_KEY)).toBe(T0.toISOString());

    await freeMegabytes(12);
    const twelveMiB = await freePages();
    await runDatabaseMaintenance(db, { now: () => hoursAfter(719) });
    expect(await freePages()).toBe(twelveMiB);

    await runDatabaseMaintenance(db, { now: () => hoursAfter(720) });
    expect(await freePages()).toBe(0);
    expect(await readAppSettingOn(db, LAST_VACUUM_SETTING_KEY)).toBe(hoursAfter(720).toISOString());
  });

  it("logs and goes on when VACUUM cannot run", async () => {
    await freeMegabytes(20);
    await db.execute("UPDATE app_settings SET value = '' WHERE key = $1", [LAST_VACUUM_SETTING_KEY]);
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    await db.execute("BEGIN");
    try {
      await expect(runDatabaseMaintenance(db, { now: () => T0 })).resolves.toBeUndefined();
    } finally {
      await db.execute("ROLLBACK");
    }
    expect(warn).toHaveBeenCalledWith("Database maintenance skipped", expect.stringMatching(/VACUUM|transaction/i));
    warn.mockRestore();
  });
});

describe("history and payloads", () => {
  it("prunes sync history older than 10 days and clears raw workout payloads", async () => {
    const daysBefore = (days: number) => new Date(T0.getTime() - days * 86_400_000).toISOString();
    await db.execute("INSERT INTO sync_history (synced_at, module) VALUES ($1, 'kanban'), ($2, 'tracker')", [daysBefore(11), daysBefore(9)]);
    await db.execute(
      "INSERT INTO workout_sessions (id, source, title, raw_payload, created_at, updated_at) VALUES ('s1', 'hevy', 'W', '{\"a\":1}', $1, $1)",
      [daysBefore(1)],
    );
    await db.execute(
      "INSERT INTO workout_exercises (id, workout_id, exercise_title, created_at) VALUES ('e1', 's1', 'Squat', $1)",
      [daysBefore(1)],
    );
    await db.execute(
      "INSERT INTO workout_set_entries (id, workout_exercise_id, raw_payload, created_at) VALUES ('x1', 'e1', '{}', $1)",
      [daysBefore(1)],
    );
    await runDatabaseMaintenance(db, { now: () => T0 });
    expect(await db.select("SELECT module FROM sync_history")).toEqual([{ module: "tracker" }]);
    expect(await db.select("SELECT raw_payload FROM workout_sessions")).toEqual([{ raw_payload: null }]);
    expect(await db.select("SELECT raw_payload FROM workout_set_entries")).toEqual([{ raw_payload: null }]);
  });
});

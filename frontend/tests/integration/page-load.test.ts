// Once-per-page-load behaviour of the data layer: the active database is opened once,
// the schema routine runs once (concurrent callers share it) and is retried after a
// failure. Each test imports the modules afresh, as a page load does.
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { SqlDatabase } from "../../src/host";
import { installMemoryStorage, removeLocalStorage } from "../memory-storage";
import { queryOf, startHarness, type Harness } from "../harness";

let host: Harness;
beforeAll(async () => {
  host = await startHarness();
});
afterAll(() => host.stop());
beforeEach(() => {
  vi.resetModules();
});

async function freshPage() {
  return import("../../src/data");
}

const routineStarts = (from: number) =>
  host.calls.slice(from).filter((call) => queryOf(call).startsWith("CREATE TABLE IF NOT EXISTS projects")).length;

describe("loadActiveDatabase", () => {
  afterEach(removeLocalStorage);

  it("opens the active profile's database once per page load", async () => {
    installMemoryStorage();
    const page = await freshPage();
    const profile = page.createDatabaseProfile("Lavoro");
    const from = host.calls.length;
    const [a, b] = await Promise.all([page.loadActiveDatabase(), page.loadActiveDatabase()]);
    expect(a).toBe(b);
    expect(a.path).toBe(profile.url);
    expect(host.calls.slice(from).filter((call) => call.cmd === "plugin:sql|load")).toHaveLength(1);
  });

  it("opens the base database without local storage", async () => {
    const page = await freshPage();
    expect((await page.loadActiveDatabase()).path).toBe("sqlite:quorvel.db");
  });
});

describe("ensureSchema", () => {
  it("runs the routine once for concurrent callers and not again after success", async () => {
    const page = await freshPage();
    const db = await SqlDatabase.load("sqlite:kelvara-profile-once.db");
    const from = host.calls.length;
    await Promise.all([page.ensureSchema(db), page.ensureSchema(db)]);
    expect(routineStarts(from)).toBe(1);
    const after = host.calls.length;
    await page.ensureSchema(await SqlDatabase.load("sqlite:kelvara-profile-other.db"));
    expect(host.calls.slice(after).filter((call) => call.cmd !== "plugin:sql|load")).toEqual([]);
  });

  it("fails every waiter of a failing run and runs again on the next call", async () => {
    const page = await freshPage();
    const db = await SqlDatabase.load("sqlite:kelvara-profile-broken.db");
    // A table of the schema in a shape its index cannot be built on.
    await db.execute("CREATE TABLE tracker_sport_entries (id TEXT PRIMARY KEY)");
    const from = host.calls.length;
    const results = await Promise.allSettled([page.ensureSchema(db), page.ensureSchema(db)]);
    expect(results).toEqual([
      { status: "rejected", reason: expect.stringContaining("no such column: date") },
      { status: "rejected", reason: expect.stringContaining("no such column: date") },
    ]);
    expect(routineStarts(from)).toBe(1);

    await db.execute("DROP TABLE tracker_sport_entries");
    await expect(page.ensureSchema(db)).resolves.toBeUndefined();
    expect(routineStarts(from)).toBe(2);
    expect(await db.select("SELECT name FROM sqlite_master WHERE name = 'idx_tracker_sport_entries_date'")).toHaveLength(1);
  });
});

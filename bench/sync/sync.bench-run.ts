// First sync of a profile of 10,000 rows across the modules, device A to device B, each its own
// host and credential store, through the loopback reference service with the gaps at zero;
// beside it, in the same run, the floor: the same rows sealed with AES-GCM and written with one
// prepared INSERT per row in one transaction. Prints figures; asserts nothing.
import { startDevice, type Device } from "../../frontend/tests/devices";
import { EMAIL, loadSyncModules, PASSWORD, startSyncWorld, trustByEmail, type SyncModules } from "../../frontend/tests/syncWorld";

declare const test: (name: string, fn: () => Promise<void>) => void;

type Dev = Device<SyncModules>;
const MODULES = { kanban: true, reading: true, wardrobe: true, nutrition: true, recipes: true, measurements: true };

/** 10,000 rows over eight tables of six modules, all inside the sync window. */
async function seed(dev: Dev): Promise<Array<{ table: string; row: Record<string, unknown> }>> {
  return dev.run(async ({ data, boards }) => {
    const database = await data.openRepositoryDatabase();
    const projectId = await boards.createProject({ name: "Bench" });
    const [column] = await database.select<{ id: string }>("SELECT id FROM board_columns WHERE project_id = $1", [projectId]);
    const now = data.nowIso();
    const day = (i: number) => new Date(Date.now() - (i % 60) * 86_400_000).toISOString().slice(0, 10);
    const rows: Array<{ table: string; row: Record<string, unknown> }> = [];
    const add = (table: string, count: number, make: (i: number) => Record<string, unknown>) => {
      for (let i = 0; i < count; i += 1) rows.push({ table, row: make(i) });
    };
    add("tasks", 2500, (i) => ({ id: `task-${i}`, project_id: projectId, column_id: column.id, title: `Attività ${i} da completare entro la settimana`, notes: "Note di prova ".repeat(4), effort: "Normale", lane: "general", position: i, created_at: now, updated_at: now }));
    add("reading_items", 1500, (i) => ({ id: `book-${i}`, status: "toRead", title: `Libro numero ${i}`, category: "Romanzo", summary: "Una storia lunga e avvincente", notes: "[]", created_at: now, updated_at: now }));
    add("wardrobe_items", 1500, (i) => ({ id: `item-${i}`, name: `Capo ${i}`, created_at: now, updated_at: now }));
    add("nutrition_foods", 1500, (i) => ({ id: `food-${i}`, name: `Alimento ${i}`, created_at: now, updated_at: now }));
    add("recipes", 1000, (i) => ({ id: `recipe-${i}`, name: `Ricetta ${i}`, created_at: now, updated_at: now }));
    add("recipe_steps", 1000, (i) => ({ id: `step-${i}`, recipe_id: `recipe-${i}`, position: 0, text: "Mescolare con cura e cuocere a fuoco lento" }));
    add("nutrition_meal_entries", 940, (i) => ({ id: `meal-${i}`, date: day(i), food_id: `food-${i}`, created_at: now, updated_at: now }));
    add("measurement_entries", 60, (i) => ({ date: day(i), updated_at: now }));
    await database.transaction(async (tx) => {
      for (const { table, row } of rows) {
        const columns = await tx.select<{ name: string; type: string; notnull: number; dflt_value: unknown }>(`PRAGMA table_info(${table})`);
        for (const column of columns)
          if (!(column.name in row) && column.notnull && column.dflt_value === null) row[column.name] = /INT|REAL/.test(column.type) ? 0 : "x";
        const names = Object.keys(row);
        await tx.execute(`INSERT INTO ${table} (${names.join(", ")}) VALUES (${names.map((_, i) => `$${i + 1}`).join(", ")})`, names.map((name) => row[name] as never));
      }
    });
    return rows;
  });
}

async function keyed(name: string, recoveryCode?: string) {
  const dev = await startDevice(name, loadSyncModules);
  const answer = await dev.run(({ api }) => (recoveryCode ? api.login(EMAIL, PASSWORD) : api.register(EMAIL, PASSWORD, "Ada", { band: "adult", source: "self_declared" })));
  return { dev, userId: answer.userId, recoveryCode, answer };
}

async function activate(dev: Dev, userId: string, recoveryCode?: string): Promise<string> {
  return dev.run(async ({ keys, session, sync }) => {
    const manager = keys.createSyncKeyManager(userId, session.getValidAccessToken);
    if (recoveryCode) await manager.unlockWithRecoveryCode(recoveryCode);
    else await manager.initializeAccountKey();
    const code = recoveryCode ?? (await manager.createRecoveryCode());
    sync.activateSyncForAccount((await session.getValidAccessToken())!);
    sync.saveEnabledModules({ ...sync.loadEnabledModules(), ...MODULES }, sync.loadEnabledModules());
    return code;
  });
}

const seconds = (ms: number) => `${(ms / 1000).toFixed(2)} s`;
const rate = (rows: number, ms: number) => `${Math.round(rows / (ms / 1000))} rows/s`;

test("first sync of 10,000 rows", async () => {
  const world = await startSyncWorld();
  const devices: Dev[] = [];
  try {
    const a = await keyed("bench-a");
    devices.push(a.dev);
    const code = await activate(a.dev, a.userId);
    const rows = await seed(a.dev);

    let start = performance.now();
    const uploaded = await a.dev.run(({ sync }) => sync.runSync());
    const uploadMs = performance.now() - start;

    const b = await keyed("bench-b", code);
    devices.push(b.dev);
    await trustByEmail(world.client, b.dev.storage);
    await activate(b.dev, b.userId, code);
    // B's database is made before the sync is timed, as the window's start makes it.
    await b.dev.run(async ({ data }) => void (await data.openRepositoryDatabase()));
    start = performance.now();
    const downloaded = await b.dev.run(({ sync }) => sync.runSync({ preserveLocalRowsOnRemoteDelete: true }));
    const downloadMs = performance.now() - start;
    const arrived = await b.dev.run(async ({ data }) => {
      const database = await data.openRepositoryDatabase();
      let count = 0;
      for (const table of new Set(rows.map((entry) => entry.table))) count += (await database.select<{ n: number }>(`SELECT COUNT(*) AS n FROM ${table}`))[0].n;
      return count;
    });

    // The floor, on device B's host: seal every row, then one prepared INSERT per row in one transaction.
    const floorMs = await b.dev.run(async ({ data }) => {
      const target = await data.openRepositoryDatabase();
      const key = await crypto.subtle.importKey("raw", crypto.getRandomValues(new Uint8Array(32)), "AES-GCM", false, ["encrypt", "decrypt"]);
      await target.execute("CREATE TEMP TABLE IF NOT EXISTS bench_floor (table_name TEXT, row_id TEXT, data TEXT, PRIMARY KEY (table_name, row_id))").catch(() => undefined);
      const begin = performance.now();
      const sealed = await Promise.all(
        rows.map(async ({ row }) => {
          const iv = crypto.getRandomValues(new Uint8Array(12));
          const cipher = await crypto.subtle.encrypt({ name: "AES-GCM", iv }, key, new TextEncoder().encode(JSON.stringify(row)));
          return btoa(String.fromCharCode(...iv, ...new Uint8Array(cipher)));
        }),
      );
      await target.transaction(async (tx) => {
        await Promise.all(rows.map(({ table, row }, i) => tx.execute("INSERT OR REPLACE INTO sync_history (synced_at, module, details) VALUES ($1, $2, $3)", [String(row.id ?? row.date), table, sealed[i]])));
      });
      return performance.now() - begin;
    });

    const total = uploadMs + downloadMs;
    console.log(`sync of ${rows.length} rows, device A to device B through the loopback service (gaps 0):`);
    console.log(`  A uploads:   ${seconds(uploadMs)}  ${rate(rows.length, uploadMs)}  (${uploaded ? "ok" : "FAILED"})`);
    console.log(`  B downloads: ${seconds(downloadMs)}  ${rate(rows.length, downloadMs)}  (${downloaded ? "ok" : "FAILED"}, ${arrived} rows arrived)`);
    console.log(`  A to B:      ${seconds(total)}  ${rate(rows.length, total)}`);
    console.log(`  floor (seal + one INSERT per row, one transaction): ${seconds(floorMs)}  ${rate(rows.length, floorMs)}`);
    console.log(`  A to B / floor: ${(total / floorMs).toFixed(2)}x   B's download / floor: ${(downloadMs / floorMs).toFixed(2)}x   (aim: A to B within 2x)`);
  } finally {
    await Promise.all(devices.map((device) => device.stop()));
    await world.close();
  }
});

// The Hevy import end to end: the real host's fetch command pages through a loopback stand-in
// of the service (at the test build's Hevy address), the records are imported once, the key
// lives in the credential store, and the start-up import runs once per page.
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { sampleHevyWorkouts, startHevyFake, type HevyFake } from "../../../fakes/hevy/server";
import { failure } from "../failure";
import { removeLocalStorage } from "../memory-storage";
import { startHarness, type Harness } from "../harness";
import { openWorkoutsPage, type WorkoutsPage } from "../workouts-page-load";

vi.setConfig({ testTimeout: 90_000, hookTimeout: 90_000 });

const KEY = "hevy-key-1";
const HEVY_PORT = Number(process.env.KELVARA_TEST_PORT_BASE ?? 27810) + 5;

let host: Harness;
let fake: HevyFake;
let page: WorkoutsPage;

beforeAll(async () => {
  [host, fake] = await Promise.all([startHarness({ privateSession: true }), startHevyFake({ port: HEVY_PORT, apiKey: KEY })]);
  page = await openWorkoutsPage("Hevy");
});
afterAll(async () => {
  removeLocalStorage();
  await Promise.all([host.stop(), fake.close()]);
});

const count = async (table: string) => (await page.db.select<{ n: number }>(`SELECT COUNT(*) AS n FROM ${table}`))[0].n;

describe("importing the Hevy log", () => {
  it("imports a three-page log once, and a second sync finds everything already there", async () => {
    fake.setWorkouts(sampleHevyWorkouts(25));
    fake.requests.length = 0;
    expect(await page.hevy.syncHevyWorkouts(`  ${KEY} `)).toBe(true);
    expect(fake.requests.map((r) => [r.query.get("page"), r.query.get("pageSize"), r.headers["api-key"]])).toEqual([
      ["1", "10", KEY],
      ["2", "10", KEY],
      ["3", "10", KEY],
    ]);
    expect(page.store.workoutStore.get().status).toBe("Sincronizzazione completata. Nuovi workout importati: 25. Già presenti saltati: 0.");
    expect(page.store.workoutStore.get().data.sessions.filter((s) => s.source === "hevy")).toHaveLength(25);
    expect([await count("workout_sessions"), await count("workout_exercises"), await count("workout_set_entries")]).toEqual([25, 75, 225]);

    const [first] = await page.db.select(
      "SELECT s.id, s.title, s.performed_on, s.duration_seconds, e.id AS exercise, e.exercise_template_id AS template, t.id AS set_id, t.set_type, t.weight_kg, t.reps " +
        "FROM workout_sessions s JOIN workout_exercises e ON e.workout_id = s.id JOIN workout_set_entries t ON t.workout_exercise_id = e.id " +
        "WHERE s.external_id = 'hevy-0001' ORDER BY e.position, t.set_index LIMIT 1",
    );
    expect(first).toEqual({
      id: "hevy:hevy-0001",
      title: "Push",
      performed_on: "2026-01-05",
      duration_seconds: 3900,
      exercise: "hevy:hevy-0001:exercise:1",
      template: "79D0BB3A",
      set_id: "hevy:hevy-0001:exercise:1:set:1",
      set_type: "warmup",
      weight_kg: 60,
      reps: 10,
    });

    // The user hides one; a later sync leaves it as it is.
    await page.repo.toggleWorkoutSessionIgnored("hevy:hevy-0001");
    fake.setWorkouts(sampleHevyWorkouts(27));
    expect(await page.hevy.syncHevyWorkouts(KEY)).toBe(true);
    expect(page.store.workoutStore.get().status).toBe("Sincronizzazione completata. Nuovi workout importati: 2. Già presenti saltati: 25.");
    expect(await page.hevy.syncHevyWorkouts(KEY)).toBe(true);
    expect(page.store.workoutStore.get().status).toBe("Sincronizzazione completata. Nessun nuovo workout da importare. Già presenti: 27.");
    expect(await count("workout_sessions")).toBe(27);
    expect((await page.db.select<{ ignored: number }>("SELECT ignored FROM workout_sessions WHERE id = 'hevy:hevy-0001'"))[0].ignored).toBe(1);
    expect((await page.db.select("SELECT source_key, cursor FROM workout_sync_state"))).toEqual([{ source_key: "hevy", cursor: null }]);

    fake.setWorkouts([]);
    expect(await page.hevy.syncHevyWorkouts(KEY)).toBe(true);
    expect(page.store.workoutStore.get().status).toBe("Sincronizzazione completata. Nessun workout trovato.");
  });

  it("reports the service's refusal, the age policy and a missing key on the status line", async () => {
    expect(await page.hevy.syncHevyWorkouts("wrong-key")).toBe(false);
    expect(page.store.workoutStore.get()).toMatchObject({
      status: "Sync Hevy non riuscita: Hevy API error 401 Unauthorized: Unauthorized",
      hevySyncing: false,
    });
    // The age policy lives in the page's storage, which code reads through `window`.
    Object.defineProperty(globalThis, "window", { value: globalThis, configurable: true });
    try {
      page.storage.setItem("kelvara.age.policy.v1", JSON.stringify({ band: "under16", source: "self_declared", recordedAt: "", version: 1 }));
      fake.requests.length = 0;
      expect(await page.hevy.syncHevyWorkouts(KEY)).toBe(false);
      expect(page.store.workoutStore.get().status).toMatch(/^Sync Hevy non riuscita: Le funzioni online richiedono almeno 16 anni/);
      expect(fake.requests).toEqual([]);
    } finally {
      page.storage.removeItem("kelvara.age.policy.v1");
      Reflect.deleteProperty(globalThis, "window");
    }
    expect(await page.hevy.syncHevyWorkouts("   ")).toBe(true);
    expect(page.store.workoutStore.get().status).toBe("Inserisci prima la API key di Hevy nelle impostazioni.");
  });

  it("looks up tens of thousands of imported ids in chunks below SQLite's parameter limit", async () => {
    const fresh = await openWorkoutsPage("Hevy grande");
    await fresh.db.execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 33000) " +
        "INSERT INTO workout_sessions (id, source, external_id, title, created_at, updated_at) SELECT 'hevy:big-' || i, 'hevy', 'big-' || i, 'Old', '', '' FROM n",
    );
    const records = Array.from({ length: 33001 }, (_, i) => ({
      externalId: `big-${i + 1}`,
      title: "New",
      startedAt: null,
      endedAt: null,
      performedOn: "2026-02-01",
      durationSeconds: 60,
      notes: "",
      ignored: false,
      rawPayload: null,
      exercises: [],
    }));
    expect(await fresh.repo.importHevyWorkouts(records)).toEqual({ imported: 1, skippedExisting: 33000 });
    expect(await fresh.db.select("SELECT title FROM workout_sessions WHERE id IN ('hevy:big-1', 'hevy:big-33001') ORDER BY id")).toEqual([
      { title: "Old" },
      { title: "New" },
    ]);
  });
});

describe("the Hevy key and the start-up import", () => {
  it("keeps the key in the credential store and moves an older database's plain-text key there", async () => {
    const fresh = await openWorkoutsPage("Chiave");
    await fresh.repo.saveHevyApiKey("");
    expect(await fresh.repo.loadHevyApiKey()).toBe("");
    await fresh.db.execute("INSERT INTO app_settings (key, value, updated_at) VALUES ('workout.hevyApiKey', ' legacy-key ', '')");
    expect(await fresh.repo.loadHevyApiKey()).toBe("legacy-key");
    expect(await fresh.db.select("SELECT key FROM app_settings WHERE key = 'workout.hevyApiKey'")).toEqual([]);
    expect(await fresh.repo.loadHevyApiKey()).toBe("legacy-key");
    await fresh.repo.saveHevyApiKey(`  ${KEY}  `);
    expect(await fresh.repo.loadHevyApiKey()).toBe(KEY);
  });

  it("runs the import at start once per page when it is switched on and a key is stored", async () => {
    const fresh = await openWorkoutsPage("Avvio");
    fake.setWorkouts(sampleHevyWorkouts(3));
    await fresh.repo.saveHevyApiKey(KEY);
    await fresh.repo.setHevySyncOnStartup(false);
    await fresh.store.reloadWorkoutSettings();
    await fresh.hevy.syncHevyAtStart();
    expect((await fresh.db.select<{ n: number }>("SELECT COUNT(*) AS n FROM workout_sessions"))[0].n).toBe(0);

    await fresh.repo.setHevySyncOnStartup(true);
    await fresh.store.reloadWorkoutSettings();
    expect(fresh.store.workoutStore.get()).toMatchObject({ hevyKeyConfigured: true, hevySyncOnStartup: true });
    await fresh.hevy.syncHevyAtStart();
    expect((await fresh.db.select<{ n: number }>("SELECT COUNT(*) AS n FROM workout_sessions"))[0].n).toBe(3);
    fake.requests.length = 0;
    await fresh.hevy.syncHevyAtStart();
    expect(fake.requests).toEqual([]);

    const failing = await openWorkoutsPage("Avvio", fresh.storage);
    await failing.repo.saveHevyApiKey("wrong");
    await failing.store.reloadWorkoutSettings();
    expect((await failure(failing.hevy.syncHevyAtStart())).message).toBe("Non sono riuscito a sincronizzare gli allenamenti da Hevy.");
  });
});

// The catalogue copy against real SQLite through the real host (kelvara-harness).
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import {
  createDatabaseProfile,
  loadActiveDatabase,
  migrateSchema,
  registerExerciseCatalogSync,
} from "../../src/data";
import { SqlDatabase } from "../../src/host";
import { refreshExerciseCatalog, syncExerciseCatalog } from "../../src/workouts/catalog";
import { catalogSchemaStep } from "../../src/workouts/catalog/schemaStep";
import { installMemoryStorage, removeLocalStorage } from "../memory-storage";
import { startHarness, type Harness } from "../harness";

const T0 = "2025-01-01T00:00:00.000Z";

// An older database: routines, sessions, settings and catalogue rows under earlier keys.
const FIXTURE: [string, (string | number | null)[]][] = [
  ["INSERT INTO workout_routines (id, name, created_at) VALUES ('r1', 'Push', $1)", [T0]],
  [
    "INSERT INTO workout_routine_exercises (id, routine_id, catalog_key, exercise_title, created_at) VALUES " +
      "('re1', 'r1', 'bench-press-barbell', 'Bench (old)', $1), ('re2', 'r1', 'name:my press', 'My press', $1)",
    [T0],
  ],
  [
    "INSERT INTO workout_sessions (id, source, external_id, title, created_at, updated_at) VALUES ('s1', 'hevy', 'h1', 'Day', $1, $1)",
    [T0],
  ],
  [
    "INSERT INTO workout_exercises (id, workout_id, exercise_title, exercise_template_id, created_at) VALUES " +
      "('we1', 's1', 'Bench Press (Barbell)', '79D0BB3A', $1), ('we2', 's1', 'Odd', 'ABCDEF12', $1)",
    [T0],
  ],
  [
    "INSERT INTO app_settings (key, value, updated_at) VALUES " +
      "('workout.favoriteExerciseKeys', '[\"ab-wheel\",\"99D5F10E\",\"repdb:ab-wheel-rollout\"]', $1), " +
      "('workout.manualProgressEntries', $2, $1)",
    [
      T0,
      JSON.stringify({
        "bench-press-barbell": [{ id: "p1", exerciseKey: "bench-press-barbell", date: "2025-01-02", value: 80 }],
        "repdb:bench-press": [{ id: "p2", exerciseKey: "repdb:bench-press", date: "2025-01-03", value: 82.5 }, 7],
        "name:my press": "not a list",
      }),
    ],
  ],
  [
    "INSERT INTO workout_exercise_catalog (catalog_key, exercise_title, exercise_template_id, muscles, equipment, updated_at, is_default) VALUES " +
      "('name:my press', 'My press', NULL, '[\"chest\"]', '[\"machine\"]', $1, 0), " +
      "('ABCDEF12', 'Odd', 'ABCDEF12', '[\"quads\"]', '[]', $1, 0), " +
      "('bench-press-barbell', 'Bench (old)', NULL, '[]', '[]', $1, 1), " +
      "('repdb:retired-exercise', 'Retired', NULL, '[]', '[]', $1, 1)",
    [T0],
  ],
];

let harness: Harness;
let databases = 0;

async function olderDatabase(): Promise<SqlDatabase> {
  const db = await SqlDatabase.load(`sqlite:catalog-sync-${++databases}.db`);
  await migrateSchema(db);
  for (const [statement, values] of FIXTURE) await db.execute(statement, values);
  return db;
}

async function setting(db: SqlDatabase, key: string): Promise<string | undefined> {
  const rows = await db.select<{ value: string }>("SELECT value FROM app_settings WHERE key = $1", [key]);
  return rows[0]?.value;
}

async function snapshot(db: SqlDatabase): Promise<unknown[]> {
  const tables = ["app_settings", "workout_routine_exercises", "workout_exercises", "workout_exercise_catalog"];
  return Promise.all(tables.map((table) => db.select(`SELECT * FROM ${table} ORDER BY 1`)));
}

beforeAll(async () => {
  harness = await startHarness();
});

afterAll(async () => {
  await harness.stop();
});

describe("syncExerciseCatalog", () => {
  it("runs as the schema routine's catalogue step, once per catalogue version", async () => {
    registerExerciseCatalogSync(catalogSchemaStep);
    try {
      const db = await SqlDatabase.load("sqlite:catalog-sync-schema.db");
      await migrateSchema(db);
      expect(await setting(db, "workout.exerciseCatalogVersion")).toBe("2026082405");
      const from = harness.calls.length;
      await migrateSchema(db);
      const again = harness.calls.slice(from).map((call) => String(call.args.query));
      expect(again.filter((query) => query.includes("workout_exercise_catalog (catalog_key"))).toEqual([]);
      expect(await db.select("SELECT count(*) AS n FROM workout_exercise_catalog WHERE is_default = 1")).toEqual([
        { n: 601 },
      ]);
    } finally {
      registerExerciseCatalogSync(null);
    }
  });

  it("copies the catalogue and moves stored keys on the first run", async () => {
    const db = await olderDatabase();
    const userRow = await db.select("SELECT * FROM workout_exercise_catalog WHERE catalog_key = 'name:my press'");

    await expect(syncExerciseCatalog(db)).resolves.toBe(true);

    expect(await db.select("SELECT id, catalog_key, exercise_title FROM workout_routine_exercises ORDER BY id")).toEqual([
      { id: "re1", catalog_key: "repdb:bench-press", exercise_title: "Panca piana con bilanciere" },
      { id: "re2", catalog_key: "name:my press", exercise_title: "My press" },
    ]);
    expect(await db.select("SELECT id, exercise_template_id FROM workout_exercises ORDER BY id")).toEqual([
      { id: "we1", exercise_template_id: "repdb:bench-press" },
      { id: "we2", exercise_template_id: "ABCDEF12" },
    ]);
    expect(JSON.parse((await setting(db, "workout.favoriteExerciseKeys"))!)).toEqual(["repdb:ab-wheel-rollout"]);
    expect(JSON.parse((await setting(db, "workout.manualProgressEntries"))!)).toEqual({
      "repdb:bench-press": [
        { id: "p1", exerciseKey: "repdb:bench-press", date: "2025-01-02", value: 80 },
        { id: "p2", exerciseKey: "repdb:bench-press", date: "2025-01-03", value: 82.5 },
      ],
      "name:my press": [],
    });
    expect(await setting(db, "workout.exerciseCatalogVersion")).toBe("2026082405");

    const keys = await db.select<{ catalog_key: string; is_default: number }>(
      "SELECT catalog_key, is_default FROM workout_exercise_catalog ORDER BY catalog_key",
    );
    expect(keys.filter((row) => row.catalog_key.startsWith("repdb:")).length).toBe(601);
    expect(keys.filter((row) => !row.catalog_key.startsWith("repdb:")).map((row) => row.catalog_key)).toEqual([
      "ABCDEF12",
      "name:my press",
    ]);
    expect(await db.select("SELECT * FROM workout_exercise_catalog WHERE catalog_key = 'name:my press'")).toEqual(userRow);

    const [bench] = await db.select("SELECT * FROM workout_exercise_catalog WHERE catalog_key = 'repdb:bench-press'");
    expect(bench).toMatchObject({
      exercise_title: "Panca piana con bilanciere",
      exercise_template_id: "79D0BB3A",
      name_it: "Panca piana con bilanciere",
      name_en: "Barbell Bench Press",
      primary_muscle: "pectoralis_major",
      secondary_muscles: '["anterior_deltoid","triceps_brachii","serratus_anterior"]',
      muscles: '["pectoralis_major","anterior_deltoid","triceps_brachii","serratus_anterior"]',
      equipment: '["barbell","flat_bench"]',
      exercise_type: "weight_reps",
      image_urls: '["/repdb/flat/bench-press-start.webp","/repdb/flat/bench-press-peak.webp"]',
      is_default: 1,
      updated_at: "2026-08-24T10:04:55Z",
    });
    expect(String(bench.instructions_it)).toMatch(/^1\. Sdraiati .*\n2\. Afferra /);
  });

  it("skips an equal or newer stored version unless forced, and the forced run keeps the user's rows", async () => {
    const db = await olderDatabase();
    await syncExerciseCatalog(db);
    await db.execute("UPDATE workout_exercise_catalog SET exercise_title = 'edited' WHERE catalog_key = 'repdb:push-up'");
    await db.execute("UPDATE workout_routine_exercises SET catalog_key = 'ab-wheel' WHERE id = 're2'");
    const before = await snapshot(db);

    await expect(syncExerciseCatalog(db)).resolves.toBe(false);
    await db.execute("UPDATE app_settings SET value = '2026082406' WHERE key = 'workout.exerciseCatalogVersion'");
    await expect(syncExerciseCatalog(db, false)).resolves.toBe(false);
    await db.execute("UPDATE app_settings SET value = '2026082405' WHERE key = 'workout.exerciseCatalogVersion'");
    expect(await snapshot(db)).toEqual(before);

    await expect(syncExerciseCatalog(db, true)).resolves.toBe(true);
    expect(await db.select("SELECT exercise_title FROM workout_exercise_catalog WHERE catalog_key = 'repdb:push-up'")).toEqual([
      { exercise_title: "Piegamenti sulle braccia" },
    ]);
    expect(await db.select("SELECT catalog_key FROM workout_routine_exercises WHERE id = 're2'")).toEqual([
      { catalog_key: "repdb:ab-wheel-rollout" },
    ]);
    const counts = await db.select(
      "SELECT count(*) AS total, sum(catalog_key LIKE 'repdb:%') AS builtIn FROM workout_exercise_catalog",
    );
    expect(counts).toEqual([{ total: 603, builtIn: 601 }]);
  });

  it("runs when the stored version is missing, not a number or older", async () => {
    const db = await olderDatabase();
    for (const stored of [null, "soon", "2026082404"]) {
      await db.execute("DELETE FROM app_settings WHERE key = 'workout.exerciseCatalogVersion'");
      if (stored !== null) {
        await db.execute(
          "INSERT INTO app_settings (key, value, updated_at) VALUES ('workout.exerciseCatalogVersion', $1, $2)",
          [stored, T0],
        );
      }
      await expect(syncExerciseCatalog(db), String(stored)).resolves.toBe(true);
    }
  });

  it("leaves the database as it was when a step fails, and writes from elsewhere wait for the end", async () => {
    const db = await olderDatabase();
    await db.execute(
      "CREATE TRIGGER refuse_squat BEFORE INSERT ON workout_exercise_catalog WHEN NEW.catalog_key = 'repdb:squat-thrust' " +
        "BEGIN SELECT RAISE(ABORT, 'refused by test'); END",
    );
    const before = await snapshot(db);

    const sync = syncExerciseCatalog(db);
    const begun = () => harness.calls.some((call) => call.args.db === db.path && call.args.query === "BEGIN IMMEDIATE");
    while (!begun()) await new Promise((resolve) => setTimeout(resolve, 1));
    const elsewhere = new SqlDatabase(db.path).execute(
      "INSERT INTO app_settings (key, value, updated_at) VALUES ('other.key', 'x', $1)",
      [T0],
    );
    await expect(sync).rejects.toThrow(/refused by test/);
    await elsewhere;

    expect(await setting(db, "other.key")).toBe("x");
    await db.execute("DELETE FROM app_settings WHERE key = 'other.key'");
    expect(await snapshot(db)).toEqual(before);
    await db.execute("BEGIN");
    await db.execute("ROLLBACK");
  });

  it("refreshes the active database on request and answers the number of built-in exercises", async () => {
    installMemoryStorage();
    try {
      createDatabaseProfile("Catalogo");
      const db = await loadActiveDatabase();
      await migrateSchema(db);
      await db.execute(
        "INSERT INTO workout_exercise_catalog (catalog_key, exercise_title, updated_at) VALUES ('name:mine', 'Mine', $1)",
        [T0],
      );
      await db.execute(
        "INSERT INTO app_settings (key, value, updated_at) VALUES ('workout.exerciseCatalogVersion', '2026082405', $1)",
        [T0],
      );

      await expect(refreshExerciseCatalog()).resolves.toBe(601);
      expect(await db.select("SELECT count(*) AS n FROM workout_exercise_catalog")).toEqual([{ n: 602 }]);
    } finally {
      removeLocalStorage();
    }
  });
});

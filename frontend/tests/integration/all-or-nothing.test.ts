// Writes that must hold together: a statement planted to fail late in each one must leave the
// whole database as it was, through the real host.
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import type { SqlDatabase } from "../../src/host";
import { failureText } from "../failure";
import { startHarness, type Harness } from "../harness";
import { installMemoryStorage, removeLocalStorage } from "../memory-storage";

vi.setConfig({ testTimeout: 60_000, hookTimeout: 60_000 });

let host: Harness;
let db: SqlDatabase;
const load = async () => {
  const [workouts, recipes, tracker, wallet, subscriptions, changeLog, pushAnswer, pull, keys] = await Promise.all([
    import("../../src/workouts/repository"),
    import("../../src/recipes/repository"),
    import("../../src/tracker/repository"),
    import("../../src/wallet/repository"),
    import("../../src/wallet/subscriptions/repository/subscriptions"),
    import("../../src/account/sync/engine/changeLog"),
    import("../../src/account/sync/engine/pushAnswer"),
    import("../../src/account/sync/engine/pull"),
    import("../../src/account/sync/keys/keyMaterial"),
  ]);
  return { workouts, recipes, tracker, wallet, subscriptions, sync: { changeLog, pushAnswer, pull, keys } };
};
let repo: Awaited<ReturnType<typeof load>>;

beforeAll(async () => {
  host = await startHarness();
  vi.resetModules();
  installMemoryStorage();
  const data = await import("../../src/data");
  data.createDatabaseProfile("Tutto o niente");
  db = await data.loadActiveDatabase();
  await data.ensureSchema(db);
  repo = await load();
});
afterAll(async () => {
  removeLocalStorage();
  await host.stop();
});

/** Every row of every table, in storage order. */
async function snapshot(): Promise<Record<string, unknown[]>> {
  const tables = await db.select<{ name: string }>("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
  const dump: Record<string, unknown[]> = {};
  for (const { name } of tables) dump[name] = await db.select(`SELECT * FROM "${name}" ORDER BY 1`);
  return dump;
}

const recipe = (steps: string[]) => ({
  id: "pesto",
  name: "Pesto",
  baseServings: 2,
  prepMinutes: 10,
  cookMinutes: null,
  mealCategory: "lunch",
  kcalTotal: 600,
  proteinG: 12,
  carbsG: 8,
  fatsG: 55,
  ingredients: [
    { name: "Basilico", quantity: 50, unit: "g" },
    { name: "Pinoli", quantity: 20, unit: "g" },
  ],
  steps: steps.map((text) => ({ text })),
});

const routineExercise = (id: string, sets: string[]) => ({
  id,
  catalogKey: `name:${id}`,
  exerciseTitle: id,
  position: 0,
  sets: sets.map((setId, setIndex) => ({ id: setId, setIndex, targetReps: 8, targetWeightKg: 40, targetDurationSeconds: null, restSeconds: 90 })),
});

const hevy = (externalId: string) => ({
  externalId,
  title: `Hevy ${externalId}`,
  startedAt: "2026-03-01T08:00:00.000Z",
  endedAt: "2026-03-01T09:00:00.000Z",
  performedOn: "2026-03-01",
  durationSeconds: 3600,
  notes: "",
  ignored: false,
  rawPayload: null,
  exercises: [{ exerciseTitle: "Squat", exerciseTemplateId: null, notes: "", sets: [{ reps: 5, weightKg: 100, distanceMeters: null, durationSeconds: null, setType: "normal", rawPayload: null }] }],
});

const subscription = (name: string) => ({
  status: "active",
  name,
  totalPrice: 12.99,
  mySharePrice: 6.5,
  frequency: "monthly",
  renewalDate: "2026-04-01",
  category: "streaming",
});

/** Two books logged for the push, then the service's answer: both taken, one deleted since by a later change elsewhere, one later row that cannot be read. */
async function seedBooks() {
  await repo.sync.changeLog.ensureChangeLog(db, null);
  for (const id of ["libro-a", "libro-b"])
    await db.execute("INSERT INTO reading_items (id, status, title, category, created_at, updated_at) VALUES ($1, 'to-read', $2, 'saggio', '2026-03-01T00:00:00.000Z', '2026-03-01T00:00:00.000Z') ON CONFLICT(id) DO NOTHING", [id, id]);
}

async function recordPushOfBooks() {
  const sent = ["libro-a", "libro-b"].map((rowId) => ({ tableName: "reading_items", rowId, encryptedData: "x", clientUpdatedAt: "2026-03-01T00:00:00.000Z" }));
  const batch = { rows: sent, tombstones: [] };
  const collected = {
    payload: batch,
    counters: {},
    upTo: await repo.sync.changeLog.lastChangeNumber(db),
    tables: ["reading_items"],
    logged: new Set(sent.map((row) => `reading_items|${row.rowId}`)),
  };
  const scope = { key: await bookKey(), targets: ["reading" as const], cutoff: "2000-01-01" };
  const stale = [
    { tableName: "reading_items", rowId: "libro-b", deletedAt: "2099-01-01T00:00:00.000Z" },
    { tableName: "reading_items", rowId: "libro-c", encryptedData: "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", clientUpdatedAt: "2099-01-01T00:00:00.000Z" },
  ];
  await repo.sync.pushAnswer.recordPushAnswer(db, scope, collected, batch, { ok: true, stale }, { reading: repo.sync.pull.emptyCounters() }, new Set());
}

const bookKey = () => repo.sync.keys.importAesKey(new Uint8Array(32).fill(7));

/** A pull whose answer (given at the bridge, as the service would) deletes one book and brings a new one. */
async function pullBooks() {
  const book = { id: "libro-n", status: "to-read", title: "Nuovo", reading_year: null, rating: null, category: "saggio", summary: "", notes: "[]", created_at: "2026-03-02T00:00:00.000Z", updated_at: "2026-03-02T00:00:00.000Z" };
  const answer = {
    rows: [{ tableName: "reading_items", rowId: "libro-n", encryptedData: await repo.sync.keys.encryptRow(await bookKey(), book), clientUpdatedAt: book.updated_at }],
    tombstones: [{ tableName: "reading_items", rowId: "libro-a", deletedAt: "2099-01-01T00:00:00.000Z" }],
    cursor: "cursor-2",
  };
  const bridge = globalThis.__KELVARA__!;
  const invoke = bridge.invoke.bind(bridge);
  bridge.invoke = (cmd, args, options) => (cmd === "post_sync_request" ? Promise.resolve({ status: 200, body: JSON.stringify(answer) }) : invoke(cmd, args, options));
  try {
    await repo.sync.pull.pullChanges({
      key: await bookKey(),
      targets: ["reading"],
      cutoff: "2000-01-01",
      database: db,
      accessToken: "token",
      since: "cursor-1",
      preserveLocalRowsOnRemoteDelete: false,
      counters: { reading: repo.sync.pull.emptyCounters() },
      changed: new Set(),
    });
  } finally {
    bridge.invoke = invoke;
  }
}

interface Case {
  name: string;
  seed?: () => Promise<unknown>;
  /** Body of a BEFORE trigger that aborts the write midway. */
  fail: string;
  run: () => Promise<unknown>;
}

const cases: Case[] = [
  {
    name: "a recipe saved again over its ingredients and steps",
    seed: () => repo.recipes.saveRecipe(recipe(["Pestare", "Servire"])),
    fail: "BEFORE INSERT ON recipe_steps WHEN NEW.text = 'Mescolare'",
    run: () => repo.recipes.saveRecipe({ ...recipe(["Mescolare"]), name: "Pesto nuovo", ingredients: [{ name: "Aglio", quantity: 1, unit: "pz" }] }),
  },
  {
    name: "a recipe deleted with its ingredients and steps",
    seed: () => repo.recipes.saveRecipe(recipe(["Pestare"])),
    fail: "BEFORE DELETE ON recipes",
    run: () => repo.recipes.deleteRecipe("pesto"),
  },
  {
    name: "a routine's exercises replaced",
    seed: async () => {
      await repo.workouts.createWorkoutRoutine({ id: "push", name: "Push", color: "#4784ff" });
      await repo.workouts.replaceRoutineExercises("push", [routineExercise("panca", ["s1", "s2"]), routineExercise("croci", ["s3"])]);
    },
    fail: "BEFORE INSERT ON workout_routine_sets WHEN NEW.id = 's5'",
    run: () => repo.workouts.replaceRoutineExercises("push", [routineExercise("dip", ["s4", "s5"])]),
  },
  {
    name: "a live workout's result",
    fail: "BEFORE INSERT ON workout_exercise_catalog WHEN NEW.catalog_key = 'name:trazioni'",
    run: () =>
      repo.workouts.saveActiveWorkout({
        id: "live-1",
        title: "Pull",
        routineId: null,
        startedAt: "2026-03-14T18:00:00.000Z",
        endedAt: "2026-03-14T19:00:00.000Z",
        durationSeconds: 3600,
        exercises: [
          { exerciseTitle: "Rematore", exerciseTemplateId: null, sets: [{ reps: 8, weightKg: 60, durationSeconds: null }] },
          { exerciseTitle: "Trazioni", exerciseTemplateId: null, sets: [{ reps: 6, weightKg: null, durationSeconds: null }] },
        ],
      }),
  },
  {
    name: "a workout logged by hand",
    fail: "BEFORE INSERT ON workout_exercise_catalog WHEN NEW.catalog_key = 'name:affondi'",
    run: () =>
      repo.workouts.createWorkoutSession({
        title: "Gambe",
        date: "2026-03-11",
        durationMinutes: 40,
        exercises: [
          { exerciseTitle: "Squat", sets: [{ weightKg: 80, reps: 5 }] },
          { exerciseTitle: "Affondi", sets: [{ weightKg: 20, reps: 10 }] },
        ],
      }),
  },
  {
    name: "a Hevy import of two workouts",
    fail: "BEFORE INSERT ON workout_sessions WHEN NEW.external_id = 'h2'",
    run: () => repo.workouts.importHevyWorkouts([hevy("h1"), hevy("h2")]),
  },
  {
    name: "a day's symptoms replaced",
    seed: () =>
      repo.tracker.saveDaySymptoms("2026-03-02", [
        { slot: 0, symptomKey: "headache", intensity: 2 },
        { slot: 1, symptomKey: "nausea", intensity: 1 },
      ]),
    fail: "BEFORE INSERT ON tracker_symptom_entries",
    run: () => repo.tracker.saveDaySymptoms("2026-03-02", [{ slot: 2, symptomKey: "fatigue", intensity: 3 }]),
  },
  {
    name: "subscriptions saved together",
    fail: "BEFORE INSERT ON subscriptions WHEN NEW.name = 'Musica'",
    run: () => repo.subscriptions.saveSubscriptions([subscription("Film"), subscription("Musica")]),
  },
  {
    name: "a wallet account deleted with its movements (one host batch)",
    seed: async () => {
      await repo.wallet.saveWalletAccount({ id: "conto", name: "Conto", icon: "wallet", color: "#8ad8a8", balance: 100, type: "bank", isLiquid: true, includeInTotals: true });
      await repo.wallet.saveWalletTransaction({ id: "spesa", type: "expense", amount: 12.5, accountId: "conto", date: "2026-03-03" });
    },
    fail: "BEFORE DELETE ON wallet_accounts",
    run: () => repo.wallet.deleteWalletAccount("conto"),
  },
  {
    name: "a push answer's bookkeeping (change log, a later deletion, rows to read again)",
    seed: seedBooks,
    fail: "BEFORE INSERT ON sync_state WHEN NEW.key <> 'applying'",
    run: recordPushOfBooks,
  },
  {
    name: "a pull with its cursor",
    seed: seedBooks,
    fail: "BEFORE INSERT ON sync_state WHEN NEW.key <> 'applying'",
    run: pullBooks,
  },
];

describe("a write that fails midway leaves the database as it was", () => {
  it.each(cases)("$name", async ({ seed, fail, run }) => {
    await seed?.();
    const before = await snapshot();
    await db.execute(`CREATE TEMP TRIGGER planted_failure ${fail} BEGIN SELECT RAISE(ABORT, 'planted failure'); END`);
    try {
      expect(await failureText(run())).toContain("planted failure");
    } finally {
      await db.execute("DROP TRIGGER temp.planted_failure");
    }
    expect(await snapshot()).toEqual(before);
    // Without the planted failure the same write goes through and changes what was compared.
    await run();
    expect(await snapshot()).not.toEqual(before);
  });
});

// The workout repositories on real databases through the real host: routines and their
// replacement as one transaction, sessions logged by hand and live, hiding, the catalogue
// table's own exercises and the module's settings.
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { failure } from "../failure";
import { removeLocalStorage } from "../memory-storage";
import { startHarness, type Harness } from "../harness";
import { deletionRecords, openWorkoutsPage, type WorkoutsPage } from "../workouts-page-load";

vi.setConfig({ testTimeout: 60_000, hookTimeout: 60_000 });

let host: Harness;
let page: WorkoutsPage;

beforeAll(async () => {
  host = await startHarness();
  page = await openWorkoutsPage("Allenamenti");
});
afterAll(async () => {
  removeLocalStorage();
  await host.stop();
});

const rows = <T = Record<string, unknown>>(query: string, values: unknown[] = []) => page.db.select<T>(query, values as never);

function routineExercise(id: string, catalogKey: string, sets: [string, number | null][]) {
  return {
    id,
    catalogKey,
    exerciseTitle: catalogKey,
    position: 0,
    sets: sets.map(([setId, reps], setIndex) => ({
      id: setId,
      setIndex,
      targetReps: reps,
      targetWeightKg: 40,
      targetDurationSeconds: null,
      restSeconds: 90,
    })),
  };
}

describe("routines", () => {
  it("places new routines at the end and keeps a saved routine's place while its time moves on", async () => {
    const first = await page.repo.createWorkoutRoutine({ name: "  Push  ", color: "#4784ff" });
    const second = await page.repo.createWorkoutRoutine({ id: " pull ", name: "Pull", color: "#f0a23b" });
    expect(second).toBe("pull");
    const before = await page.repo.loadWorkoutRoutines();
    expect(before.map((r) => [r.name, r.position, r.color])).toEqual([
      ["Push", 0, "#4784ff"],
      ["Pull", 1, "#f0a23b"],
    ]);
    await new Promise((resolve) => setTimeout(resolve, 5));
    await page.repo.createWorkoutRoutine({ id: first, name: "Spinta", color: "#e56262" });
    const after = await page.repo.loadWorkoutRoutines();
    expect(after.map((r) => [r.id, r.name, r.position])).toEqual([
      [first, "Spinta", 0],
      ["pull", "Pull", 1],
    ]);
    expect(after[0].createdAt > before[0].createdAt).toBe(true);
  });

  it("replaces exercises recording deletions for what the new list drops only, and rolls back whole on a failure", async () => {
    const id = await page.repo.createWorkoutRoutine({ name: "Gambe", color: "#4fd37b" });
    await page.repo.replaceRoutineExercises(id, [
      { ...routineExercise("ex-a", "repdb:bench-press", [["set-a1", 8], ["set-a2", 8]]), position: 0 },
      { ...routineExercise("ex-b", "repdb:pull-up", [["set-b1", 6]]), position: 1 },
    ]);
    await page.repo.replaceRoutineExercises(id, [{ ...routineExercise("ex-a", "repdb:bench-press", [["set-a1", 10]]), position: 0 }]);
    expect(await deletionRecords(page.db, "workout_routine_exercises")).toEqual(["ex-b"]);
    expect(await deletionRecords(page.db, "workout_routine_sets")).toEqual(["set-a2", "set-b1"]);
    expect((await page.repo.loadRoutineSetsOf(id)).map((s) => [s.id, s.routineExerciseId, s.targetReps])).toEqual([["set-a1", "ex-a", 10]]);

    // Two sets under one id: the second insert fails after the old rows were deleted.
    const broken = routineExercise("ex-c", "repdb:crunch", [["dup", 12], ["dup", 12]]);
    const error = await failure(page.repo.replaceRoutineExercises(id, [broken]));
    expect(JSON.stringify(error)).toMatch(/UNIQUE/);
    expect((await page.repo.loadRoutineExercises(id)).map((e) => e.id)).toEqual(["ex-a"]);
    expect((await page.repo.loadRoutineSetsOf(id)).map((s) => [s.id, s.targetReps])).toEqual([["set-a1", 10]]);
    expect(await deletionRecords(page.db, "workout_routine_exercises")).toEqual(["ex-b"]);
  });

  it("deletes a routine with its rows and leaves the sessions that used it, unlinked", async () => {
    const id = await page.repo.createWorkoutRoutine({ name: "Da eliminare", color: "#a990ff" });
    await page.repo.replaceRoutineExercises(id, [routineExercise("del-ex", "repdb:crunch", [["del-set", 15]])]);
    const session = await page.repo.saveActiveWorkout({
      title: "Da eliminare",
      routineId: id,
      startedAt: "2026-03-02T18:00:00.000Z",
      endedAt: "2026-03-02T19:00:00.000Z",
      durationSeconds: 3600,
      exercises: [],
    });
    await page.repo.deleteWorkoutRoutine(id);
    expect((await page.repo.loadWorkoutRoutines()).some((r) => r.id === id)).toBe(false);
    expect(await rows("SELECT id FROM workout_routine_sets WHERE id = 'del-set'")).toEqual([]);
    expect((await page.repo.loadWorkoutSessions()).find((s) => s.id === session)?.routineId).toBeNull();
    expect(await deletionRecords(page.db, "workout_routines")).toContain(id);
    expect(await deletionRecords(page.db, "workout_routine_sets")).toContain("del-set");
  });

  it("stores a routine the assistant proposes with its exercises and sets in list order", async () => {
    const { saveAiRoutine } = await import("../../src/workouts/assistantRoutines");
    const set = (targetReps: number | null, targetWeightKg: number | null) => ({ targetReps, targetWeightKg, targetDurationSeconds: null, restSeconds: 60 });
    await saveAiRoutine({
      name: "Proposta AI",
      color: "#4784ff",
      exercises: [
        { catalogKey: "repdb:bench-press", exerciseTitle: "Panca piana", sets: [set(8, 60), set(6, 65)] },
        { catalogKey: "repdb:crunch", exerciseTitle: "Crunch", sets: [set(20, null)] },
      ],
    });
    const stored = await rows(
      `SELECT r.color, e.catalog_key, e.position, s.set_index, s.target_reps, s.target_weight_kg, s.rest_seconds
       FROM workout_routines r JOIN workout_routine_exercises e ON e.routine_id = r.id JOIN workout_routine_sets s ON s.routine_exercise_id = e.id
       WHERE r.name = 'Proposta AI' ORDER BY e.position, s.set_index`,
    );
    expect(stored).toEqual([
      { color: "#4784ff", catalog_key: "repdb:bench-press", position: 0, set_index: 0, target_reps: 8, target_weight_kg: 60, rest_seconds: 60 },
      { color: "#4784ff", catalog_key: "repdb:bench-press", position: 0, set_index: 1, target_reps: 6, target_weight_kg: 65, rest_seconds: 60 },
      { color: "#4784ff", catalog_key: "repdb:crunch", position: 1, set_index: 0, target_reps: 20, target_weight_kg: null, rest_seconds: 60 },
    ]);
  });
});

describe("sessions", () => {
  it("logs a workout by hand: duration in whole minutes, named exercises, sets with a value, catalogue rows by name", async () => {
    const cases: [number, number][] = [
      [45.6, 2760],
      [-5, 0],
    ];
    for (const [minutes, seconds] of cases) {
      const id = await page.repo.createWorkoutSession({
        title: "  ",
        date: "2026-03-10",
        durationMinutes: minutes,
        exercises: [
          { exerciseTitle: "  Panca   Piana ", sets: [{ weightKg: 80.5, reps: null }, { weightKg: null, reps: null }, { weightKg: 60, reps: 8 }] },
          { exerciseTitle: "   ", sets: [{ weightKg: 10, reps: 10 }] },
        ],
      });
      const [session] = await rows<{ title: string; duration_seconds: number; performed_on: string; source: string }>(
        "SELECT title, duration_seconds, performed_on, source FROM workout_sessions WHERE id = $1",
        [id],
      );
      expect(session).toEqual({ title: "Workout", duration_seconds: seconds, performed_on: "2026-03-10", source: "manual" });
      const sets = await rows(
        "SELECT e.exercise_title, e.position, s.set_index, s.weight_kg, s.reps FROM workout_set_entries s JOIN workout_exercises e ON e.id = s.workout_exercise_id WHERE e.workout_id = $1 ORDER BY s.set_index",
        [id],
      );
      expect(sets).toEqual([
        { exercise_title: "Panca   Piana", position: 0, set_index: 1, weight_kg: 80.5, reps: null },
        { exercise_title: "Panca   Piana", position: 0, set_index: 3, weight_kg: 60, reps: 8 },
      ]);
    }
    expect(await rows("SELECT catalog_key, exercise_title FROM workout_exercise_catalog WHERE catalog_key LIKE 'name:panca%'")).toEqual([
      { catalog_key: "name:panca piana", exercise_title: "Panca   Piana" },
    ]);
  });

  it("writes nothing of a manual workout when a part of it fails", async () => {
    const count = async () => (await rows<{ n: number }>("SELECT COUNT(*) AS n FROM workout_sessions"))[0].n;
    const before = await count();
    await page.db.execute(
      "CREATE TEMP TRIGGER fail_catalog BEFORE INSERT ON workout_exercise_catalog WHEN NEW.catalog_key = 'name:boom' BEGIN SELECT RAISE(ABORT, 'injected failure'); END",
    );
    try {
      const error = await failure(
        page.repo.createWorkoutSession({ title: "Boom", date: "2026-03-11", durationMinutes: 30, exercises: [{ exerciseTitle: "Boom", sets: [{ weightKg: 1, reps: 1 }] }] }),
      );
      expect(JSON.stringify(error)).toMatch(/injected failure/);
      expect(await count()).toBe(before);
      expect(await rows("SELECT id FROM workout_exercises WHERE exercise_title = 'Boom'")).toEqual([]);
    } finally {
      await page.db.execute("DROP TRIGGER fail_catalog");
    }
  });

  it("stores a live workout saved twice under its session id once", async () => {
    const input = {
      id: "live-once",
      title: "Push",
      routineId: null,
      startedAt: new Date(2026, 2, 14, 18).toISOString(),
      endedAt: new Date(2026, 2, 14, 19).toISOString(),
      durationSeconds: 3600,
      exercises: [{ exerciseTitle: "Panca piana", exerciseTemplateId: "repdb:bench-press", sets: [{ reps: 8, weightKg: 80, durationSeconds: null }] }],
    };
    expect(await page.repo.saveActiveWorkout(input)).toBe("live-once");
    expect(await page.repo.saveActiveWorkout({ ...input, durationSeconds: 3700 })).toBe("live-once");
    expect(await rows("SELECT id, duration_seconds FROM workout_sessions WHERE title = 'Push' AND performed_on = '2026-03-14'")).toEqual([{ id: "live-once", duration_seconds: 3600 }]);
    expect(await rows("SELECT COUNT(*) AS n FROM workout_exercises WHERE workout_id = 'live-once'")).toEqual([{ n: 1 }]);
  });

  it("saves a live workout on the local day it began, with its completed values, and adds catalogue rows only for exercises it lacks", async () => {
    // Half past midnight here: the day before in UTC east of Greenwich.
    const startedAt = new Date(2026, 2, 12, 0, 30).toISOString();
    await page.repo.upsertCatalogExercise({ key: "name:curl su panca", exerciseTitle: "Curl su panca", muscles: ["biceps"], exerciseType: "reps_only" });
    const id = await page.repo.saveActiveWorkout({
      title: " ",
      routineId: null,
      startedAt,
      endedAt: new Date(2026, 2, 12, 1, 35).toISOString(),
      durationSeconds: 3905.4,
      exercises: [
        {
          exerciseTitle: "Panca piana con bilanciere",
          exerciseTemplateId: "repdb:bench-press",
          sets: [{ reps: 8, weightKg: 82.5, durationSeconds: null }, { reps: null, weightKg: null, durationSeconds: null }],
        },
        { exerciseTitle: "Curl su panca", exerciseTemplateId: null, sets: [{ reps: 12, weightKg: null, durationSeconds: null }] },
        { exerciseTitle: "Plank laterale mio", exerciseTemplateId: null, sets: [{ reps: null, weightKg: null, durationSeconds: 45 }] },
      ],
    });
    const [session] = await rows("SELECT title, performed_on, duration_seconds, started_at FROM workout_sessions WHERE id = $1", [id]);
    expect(session).toEqual({ title: "Allenamento", performed_on: "2026-03-12", duration_seconds: 3905, started_at: startedAt });
    const entries = await rows(
      "SELECT e.exercise_template_id AS t, s.set_index, s.reps, s.weight_kg, s.duration_seconds FROM workout_set_entries s JOIN workout_exercises e ON e.id = s.workout_exercise_id WHERE e.workout_id = $1 ORDER BY e.position, s.set_index",
      [id],
    );
    expect(entries).toEqual([
      { t: "repdb:bench-press", set_index: 1, reps: 8, weight_kg: 82.5, duration_seconds: null },
      { t: null, set_index: 1, reps: 12, weight_kg: null, duration_seconds: null },
      { t: null, set_index: 1, reps: null, weight_kg: null, duration_seconds: 45 },
    ]);
    const catalog = await page.repo.loadExerciseCatalog();
    expect(catalog.find((row) => row.key === "name:curl su panca")).toMatchObject({ exerciseType: "reps_only", muscles: ["biceps"] });
    expect(catalog.find((row) => row.key === "name:plank laterale mio")).toMatchObject({ exerciseTitle: "Plank laterale mio", exerciseType: "weight_reps" });
    expect(catalog.filter((row) => row.key === "repdb:bench-press")).toHaveLength(1);
  });

  it("lists sessions newest first by their start, hides and restores one", async () => {
    const sessions = await page.repo.loadWorkoutSessions();
    const stamps = sessions.map((s) => s.startedAt ?? s.endedAt ?? s.createdAt);
    expect(stamps).toEqual([...stamps].sort().reverse());
    const id = sessions[0].id;
    expect(await page.repo.toggleWorkoutSessionIgnored(id)).toBe(true);
    expect((await page.repo.loadWorkoutSessions()).find((s) => s.id === id)?.ignored).toBe(true);
    expect(await page.repo.toggleWorkoutSessionIgnored(id)).toBe(false);
    expect((await failure(page.repo.toggleWorkoutSessionIgnored("missing"))).message).toMatch(/not found/);
  });
});

describe("the catalogue table's own exercises", () => {
  it("stores groups as given and lower-cased, makes one row of names differing in case and spacing, keeps built-in rows", async () => {
    const key = await page.repo.createCustomExercise({ name: " Squat  Bulgaro ", muscles: ["CHEST", "BACK"], equipment: ["DUMBBELL"], exerciseType: "weight_reps" });
    expect(key).toBe("name:squat bulgaro");
    const again = await page.repo.createCustomExercise({ name: "squat bulgaro", muscles: ["QUADS"], equipment: [], exerciseType: "reps_only" });
    expect(again).toBe(key);
    expect(await rows("SELECT primary_muscle, secondary_muscles, muscles, exercise_title FROM workout_exercise_catalog WHERE catalog_key = $1", [key])).toEqual([
      { primary_muscle: "QUADS", secondary_muscles: "[]", muscles: '["quads"]', exercise_title: "squat bulgaro" },
    ]);
    const chestBack = await page.repo.createCustomExercise({ name: "Pressa mista", muscles: ["CHEST", "BACK"], equipment: [], exerciseType: "weight_reps" });
    expect(await rows("SELECT primary_muscle, secondary_muscles, muscles FROM workout_exercise_catalog WHERE catalog_key = $1", [chestBack])).toEqual([
      { primary_muscle: "CHEST", secondary_muscles: '["back"]', muscles: '["chest","back"]' },
    ]);
    expect((await page.repo.loadExerciseCatalog()).find((row) => row.key === chestBack)?.muscles).toEqual(["CHEST", "back"]);
    expect((await failure(page.repo.createCustomExercise({ name: "  ", muscles: [], equipment: [], exerciseType: "weight_reps" }))).message).toBe(
      "Nome esercizio obbligatorio",
    );

    // A built-in row keeps its pictures and its flag when a user edit reaches it; deleting it does nothing.
    const bench = (await page.repo.loadExerciseCatalog()).find((row) => row.key === "repdb:bench-press");
    await page.repo.upsertCatalogExercise({ key: "repdb:bench-press", exerciseTitle: "Panca", imageUrls: [], isDefault: false });
    const after = (await page.repo.loadExerciseCatalog()).find((row) => row.key === "repdb:bench-press");
    expect([after?.imageUrls, after?.isDefault]).toEqual([bench?.imageUrls, true]);
    expect(await page.repo.deleteCustomExercise("repdb:bench-press")).toBe(false);
    expect(await page.repo.deleteCustomExercise("name:never created")).toBe(false);
    expect(await page.repo.deleteCustomExercise(key)).toBe(true);
    expect(await deletionRecords(page.db, "workout_exercise_catalog")).toEqual([key]);
    expect((await page.repo.loadExerciseCatalog()).some((row) => row.key === "repdb:bench-press")).toBe(true);
  });
});

describe("settings", () => {
  it("reads favourites and manual values defensively and keeps them per exercise", async () => {
    await page.db.execute("INSERT INTO app_settings (key, value, updated_at) VALUES ('workout.favoriteExerciseKeys', 'not json', '')");
    expect(await page.repo.loadFavoriteExerciseKeys()).toEqual([]);
    await page.repo.saveFavoriteExerciseKeys([" repdb:crunch ", "", "repdb:crunch", "name:x"]);
    expect(await page.repo.loadFavoriteExerciseKeys()).toEqual(["repdb:crunch", "name:x"]);

    await page.repo.saveManualProgressFor("repdb:bench-press", [
      { id: "b", exerciseKey: "", date: "2026-03-05", value: 82.5, createdAt: "c", updatedAt: "u" },
      { id: "a", exerciseKey: "repdb:bench-press", date: "2026-03-01", value: 80, createdAt: "c", updatedAt: "u" },
      { id: "", exerciseKey: "x", date: "2026-03-02", value: 1, createdAt: "c", updatedAt: "u" },
    ]);
    await page.repo.saveManualProgressFor("name:x", [{ id: "x1", exerciseKey: "name:x", date: "2026-01-01", value: Number.NaN, createdAt: "c", updatedAt: "u" }]);
    expect((await page.repo.loadManualProgressFor(" repdb:bench-press ")).map((e) => [e.id, e.exerciseKey, e.value])).toEqual([
      ["a", "repdb:bench-press", 80],
      ["b", "repdb:bench-press", 82.5],
    ]);
    expect(await page.repo.loadManualProgressFor("name:x")).toEqual([]);
    expect(await page.repo.loadManualProgressFor("  ")).toEqual([]);

    for (const [stored, on] of [[" TRUE ", true], ["1", true], ["yes", false], ["false", false]] as const) {
      await page.db.execute("INSERT INTO app_settings (key, value, updated_at) VALUES ('workout.hevySyncOnStartup', $1, '') ON CONFLICT(key) DO UPDATE SET value = excluded.value", [stored]);
      expect(await page.repo.loadHevySyncOnStartup()).toBe(on);
    }
  });
});

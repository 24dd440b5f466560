// The tracker's repositories on a real database through the real host.
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import type { SqlDatabase } from "../../src/host";
import { installMemoryStorage, removeLocalStorage } from "../memory-storage";
import { startHarness, type Harness } from "../harness";

type Repository = typeof import("../../src/tracker/repository");
type Measurements = typeof import("../../src/tracker/measurements/repository");

interface Page {
  repo: Repository;
  measurements: Measurements;
  db: SqlDatabase;
}

let host: Harness;
let page: Page;

// A new page load; a new profile of its own unless `sameProfile`.
async function openPage(sameProfile = false): Promise<Page> {
  vi.resetModules();
  if (!sameProfile) installMemoryStorage();
  const data = await import("../../src/data");
  if (!sameProfile) data.createDatabaseProfile("Tracker");
  const repo = await import("../../src/tracker/repository");
  const measurements = await import("../../src/tracker/measurements/repository");
  return { repo, measurements, db: await data.loadActiveDatabase() };
}

beforeAll(async () => {
  host = await startHarness();
  page = await openPage();
});
afterAll(async () => {
  removeLocalStorage();
  await host.stop();
});

const deletionRecords = async (table: string) =>
  (await page.db.select<{ row_id: string }>("SELECT row_id FROM sync_deletions WHERE table_name = $1 ORDER BY row_id", [table])).map(
    (row) => row.row_id,
  );

const PNG = "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";

describe("seeds", () => {
  it("fill an empty profile once, also when the first loads run together and the page loads again", async () => {
    const fresh = await openPage();
    await Promise.all([fresh.repo.loadWorkoutActivities(), fresh.repo.loadHabitPreferences(), fresh.repo.loadTimeDurnixActivities()]);
    const again = await openPage(true);
    const [activities, tags, habits, timeActivities] = await Promise.all([
      again.repo.loadWorkoutActivities(),
      again.repo.loadTrackerImageTags(),
      again.repo.loadHabitPreferences(),
      again.repo.loadTimeDurnixActivities(),
    ]);
    expect(activities.map((activity) => [activity.id.slice(-3), activity.name, activity.position])).toEqual(
      ["Nessuno", "Palestra", "Corsa", "Camminata", "Bici", "Nuoto", "Yoga", "Calcio", "Padel", "Tennis", "Altro"].map((name, i) => [
        String(201 + i),
        name,
        i,
      ]),
    );
    expect(tags.map((tag) => [tag.name, tag.color, tag.position])).toEqual([
      ["Progressi", "#5e6bff", 0],
      ["Pasti", "#d7923e", 1],
      ["Allenamento", "#00a884", 2],
      ["Altro", "#7f6a56", 3],
    ]);
    expect(habits.map((habit) => [habit.key, habit.label, habit.color, habit.hidden, habit.position])).toEqual([
      ["didWorkout", "Allenamento", "#00a884", false, 0],
      ["readBook", "Lettura", "#4784ff", false, 1],
      ["stepsOver8000", "Obiettivo passi", "#4fd3c4", false, 2],
      ["skincare", "Skincare", "#ae5dff", false, 3],
      ["meditation", "Meditazione", "#00b69e", false, 4],
      ["supplements", "Integratori", "#e9992a", false, 5],
      ["avoidedReels", "Social detox", "#e6546e", false, 6],
    ]);
    expect(timeActivities.map((activity) => [activity.id, activity.name, activity.color, activity.archived])).toEqual([
      ["00000000-0000-4000-8000-000000000301", "Lavoro", "#8ad8a8", false],
      ["00000000-0000-4000-8000-000000000302", "Studio", "#7be1ff", false],
    ]);
  });
});

describe("diary rows", () => {
  it("stores a day whole and replaces it, trimming and cutting the notes and filtering the custom habits", async () => {
    const { repo } = page;
    const base = {
      date: "2026-03-10",
      weightKg: 72.4,
      didWorkout: true,
      workoutType: "  Corsa ",
      workoutMinutes: 40.4,
      stepsOver8000: true,
      readBook: false,
      skincare: false,
      meditation: true,
      creatine: false,
      supplements: false,
      avoidedReels: false,
      customHabits: { "custom-b": true, "custom-a": false, readBook: true, " ": true } as Record<string, boolean>,
      kcalTotal: 1850.6,
      proteinG: 120.5,
      carbsG: null,
      sugarsG: null,
      fatsG: 60,
      notes: `  ${"x".repeat(400)}  `,
    };
    await repo.saveTrackerEntry(base);
    const [stored] = await page.db.select("SELECT * FROM tracker_entries WHERE date = $1", [base.date]);
    expect(stored).toMatchObject({
      weight_kg: 72.4,
      did_workout: 1,
      workout_type: "Corsa",
      workout_minutes: 40,
      steps_over_8000: 1,
      meditation: 1,
      kcal_total: 1851,
      custom_habits: '{"custom-a":false,"custom-b":true}',
      notes: "x".repeat(300),
    });

    await repo.saveTrackerEntry({ ...base, weightKg: null, didWorkout: false, workoutType: " ", workoutMinutes: null, customHabits: {}, notes: "" });
    const [entry] = await repo.loadTrackerEntries(2026, 3);
    expect(entry).toMatchObject({ date: base.date, weightKg: null, didWorkout: false, workoutType: null, workoutMinutes: null, customHabits: {}, notes: "" });
  });

  it.each([
    ["a custom key with true, a built-in key and a text value", '{"custom-1a2b3c4d":true,"readBook":true,"custom-x":"yes"}', { "custom-1a2b3c4d": true }],
    ["unreadable JSON", "{oops", {}],
    ["a list", "[true]", {}],
  ])("reads custom habits from %s", async (_case, stored, expected) => {
    await page.db.execute("INSERT OR REPLACE INTO tracker_entries (date, custom_habits, updated_at) VALUES ('2026-04-02', $1, 'x')", [stored]);
    const [entry] = await page.repo.loadTrackerEntries(2026, 4);
    expect(entry.customHabits).toEqual(expected);
  });

  it("loads a month or, for any other month number, the whole year", async () => {
    for (const date of ["2026-01-01", "2026-02-28", "2026-12-31", "2027-01-01"]) {
      await page.db.execute("INSERT OR REPLACE INTO tracker_entries (date, updated_at) VALUES ($1, 'x')", [date]);
    }
    const dates = async (month: number) => (await page.repo.loadTrackerEntries(2026, month)).map((entry) => entry.date);
    expect(await dates(2)).toEqual(["2026-02-28"]);
    const year = await dates(0);
    expect(year[0]).toBe("2026-01-01");
    expect(year.at(-1)).toBe("2026-12-31");
    expect(await dates(13)).toEqual(year);
  });
});

describe("day records", () => {
  it("keeps at most three symptoms, the first of a repeated slot or symptom, and deletes the dropped slots", async () => {
    const { repo } = page;
    const date = "2026-05-05";
    await repo.saveDaySymptoms(date, [
      { slot: 0, symptomKey: "headache", intensity: 7, note: `  ${"n".repeat(200)}` },
      { slot: 1, symptomKey: "headache", intensity: 2 },
      { slot: 1, symptomKey: " nausea ", intensity: 2.6 },
      { slot: 0, symptomKey: "cough", intensity: 3 },
      { slot: 3, symptomKey: "fever-chills", intensity: 1 },
      { slot: 2, symptomKey: "", intensity: 1 },
      { slot: 2, symptomKey: "fatigue", intensity: 0 },
      { slot: 2, symptomKey: "allergy", intensity: 1 },
    ]);
    const rows = () =>
      page.db.select("SELECT id, slot, symptom_key, intensity, length(note) AS note FROM tracker_symptom_entries WHERE date = $1 ORDER BY slot", [date]);
    expect(await rows()).toEqual([
      { id: `tracker-symptom:${date}:0`, slot: 0, symptom_key: "headache", intensity: 5, note: 160 },
      { id: `tracker-symptom:${date}:1`, slot: 1, symptom_key: "nausea", intensity: 3, note: 0 },
      { id: `tracker-symptom:${date}:2`, slot: 2, symptom_key: "fatigue", intensity: 1, note: 0 },
    ]);

    await repo.saveDaySymptoms(date, [{ slot: 1, symptomKey: "cough", intensity: 2 }]);
    expect(await rows()).toEqual([{ id: `tracker-symptom:${date}:1`, slot: 1, symptom_key: "cough", intensity: 2, note: 0 }]);
    expect(await deletionRecords("tracker_symptom_entries")).toEqual([`tracker-symptom:${date}:0`, `tracker-symptom:${date}:2`]);
  });

  it("stores a night with its values clamped, and deletes it with a record", async () => {
    const { repo } = page;
    await repo.saveSleepEntry("2026-05-06", { bedtimeMinutes: 1410.4, wakeMinutes: 2000, durationMinutes: 0, quality: 9, note: ` ${"z".repeat(250)}` });
    const [night] = await repo.loadSleepEntries(2026, 5);
    expect(night).toEqual({
      id: "tracker-sleep:2026-05-06",
      date: "2026-05-06",
      bedtimeMinutes: 1410,
      wakeMinutes: 1439,
      durationMinutes: 1,
      quality: 5,
      note: "z".repeat(200),
    });
    await repo.saveSleepEntry("2026-05-06", { bedtimeMinutes: 1380, wakeMinutes: 420, durationMinutes: 480, quality: null });
    expect((await repo.loadSleepEntries(2026, 5))[0]).toMatchObject({ bedtimeMinutes: 1380, durationMinutes: 480, quality: null, note: "" });
    await repo.saveSleepEntry("2026-05-06", null);
    expect(await repo.loadSleepEntries(2026, 5)).toEqual([]);
    expect(await deletionRecords("tracker_sleep_entries")).toContain("tracker-sleep:2026-05-06");
  });

  it("adds, edits and deletes sport entries, minutes rounded and never negative", async () => {
    const { repo } = page;
    const [first, second] = ["sport-first", "sport-second"];
    await repo.saveSportEntry(first, "2026-06-01", { activityType: "  Corsa ", minutes: 39.6 });
    await repo.saveSportEntry(second, "2026-06-01", { activityType: "Yoga", minutes: -5 });
    expect((await repo.loadSportEntries(2026, 6)).map((entry) => [entry.id, entry.activityType, entry.minutes])).toEqual([
      [first, "Corsa", 40],
      [second, "Yoga", 0],
    ]);
    const [{ createdAt }] = (await repo.loadSportEntries(2026, 6)).filter((entry) => entry.id === second);
    await repo.saveSportEntry(second, "2026-06-01", { activityType: "Yoga", minutes: null });
    await repo.deleteSportEntry(first);
    expect((await repo.loadSportEntries(2026, 6)).map((entry) => [entry.id, entry.minutes, entry.createdAt])).toEqual([[second, null, createdAt]]);
    expect(await deletionRecords("tracker_sport_entries")).toEqual([first]);
  });

  it("refuses an eleventh photo of a date and any picture that is not an inline PNG, JPEG or WebP", async () => {
    const { repo } = page;
    const ids = [];
    for (let i = 0; i < 10; i++) ids.push(await repo.addTrackerImage({ date: "2026-07-01", imageDataUrl: PNG }));
    expect(ids.every((id) => typeof id === "string")).toBe(true);
    expect(await repo.addTrackerImage({ date: "2026-07-01", imageDataUrl: PNG })).toBeNull();
    expect(await repo.loadTrackerImages("2026-07-01")).toHaveLength(10);
    for (const bad of ["https://example.invalid/a.png", "data:image/svg+xml;base64,PHN2Zz4=", "data:text/html;base64,PGI+", `${PNG}"><script>`]) {
      await expect(repo.addTrackerImage({ date: "2026-07-02", imageDataUrl: bad })).rejects.toThrow(repo.UNSUPPORTED_IMAGE_MESSAGE);
    }
    expect(await repo.loadTrackerImages("2026-07-02")).toEqual([]);
    expect(await repo.loadTrackerImageCounts("2026-07-01", "2026-07-31")).toEqual({ "2026-07-01": 10 });
  });

  it("tags photos and takes a deleted tag off them", async () => {
    const { repo } = page;
    await repo.createTrackerImageTag({ name: " Colazione ", color: "#123456" });
    await repo.createTrackerImageTag({ name: "COLAZIONE", color: "#000000" });
    await repo.createTrackerImageTag({ name: "  ", color: "#000000" });
    const tags = await repo.loadTrackerImageTags();
    const tag = tags.find((candidate) => candidate.name === "Colazione")!;
    expect(tags.filter((candidate) => candidate.name.toLowerCase() === "colazione")).toHaveLength(1);
    expect(tag).toMatchObject({ color: "#123456", position: 4 });

    const photo = (await repo.addTrackerImage({ date: "2026-07-03", imageDataUrl: PNG }))!;
    await repo.setTrackerImageTag(photo, tag.id);
    expect((await repo.loadTrackerImages("2026-07-03"))[0].tagId).toBe(tag.id);
    await repo.deleteTrackerImageTag(tag.id);
    expect((await repo.loadTrackerImages("2026-07-03"))[0].tagId).toBeNull();
    expect((await repo.loadTrackerImageTags()).map((candidate) => candidate.id)).not.toContain(tag.id);
  });
});

describe("habits", () => {
  it("keeps a deleted built-in habit deleted across page loads and refuses the core ones", async () => {
    const own = await openPage();
    expect(await own.repo.deleteHabit("skincare")).toBe(true);
    expect(await own.repo.deleteHabit("didWorkout")).toBe(false);
    expect(await own.repo.deleteHabit("  ")).toBe(false);
    const reloaded = await openPage(true);
    await reloaded.repo.saveHabitPreference({ habitKey: "readBook", label: "", color: "", hidden: true });
    const keys = (await reloaded.repo.loadHabitPreferences()).map((habit) => [habit.key, habit.label, habit.hidden]);
    expect(keys).not.toContainEqual(expect.arrayContaining(["skincare"]));
    expect(keys).toContainEqual(["didWorkout", "Allenamento", false]);
    expect(keys).toContainEqual(["readBook", "Lettura", true]);
    const records = await reloaded.db.select("SELECT row_id FROM sync_deletions WHERE table_name = 'tracker_habit_preferences'");
    expect(records).toEqual([{ row_id: "skincare" }]);
  });

  it("adds a custom habit after the others, keeps its place when saved again, and deletes it", async () => {
    const { repo } = await openPage();
    await repo.saveHabitPreference({ habitKey: "custom-1a2b3c4d", label: "  Acqua ", color: " ", hidden: false });
    await repo.saveHabitPreference({ habitKey: "custom-9f8e7d6c", label: "", color: "#abcdef", hidden: false, position: -1 });
    await repo.saveHabitPreference({ habitKey: "custom-1a2b3c4d", label: "Acqua 2L", color: "#00ffff", hidden: true });
    const habits = await repo.loadHabitPreferences();
    expect(habits[0]).toEqual({ key: "custom-9f8e7d6c", label: "Abitudine", color: "#abcdef", hidden: false, position: -1 });
    expect(habits.at(-1)).toEqual({ key: "custom-1a2b3c4d", label: "Acqua 2L", color: "#00ffff", hidden: true, position: 7 });
    expect(await repo.deleteHabit("custom-1a2b3c4d")).toBe(true);
    expect((await repo.loadHabitPreferences()).map((habit) => habit.key)).not.toContain("custom-1a2b3c4d");
  });
});

describe("sport activities", () => {
  it("ignores a name already listed in another case and renumbers after a delete, recording it", async () => {
    const { repo, db } = await openPage();
    await repo.createWorkoutActivity("yoga");
    await repo.createWorkoutActivity("  Arrampicata ");
    const before = await repo.loadWorkoutActivities();
    expect(before.map((activity) => activity.name)).toEqual([
      "Nessuno", "Palestra", "Corsa", "Camminata", "Bici", "Nuoto", "Yoga", "Calcio", "Padel", "Tennis", "Altro", "Arrampicata",
    ]);
    const corsa = before[2].id;
    await repo.deleteWorkoutActivity(corsa);
    const after = await repo.loadWorkoutActivities();
    expect(after.map((activity) => activity.position)).toEqual(after.map((_, i) => i));
    expect(after.map((activity) => activity.id)).not.toContain(corsa);
    expect(await db.select("SELECT row_id FROM sync_deletions WHERE table_name = 'tracker_workout_activities'")).toEqual([{ row_id: corsa }]);
  });
});

describe("time blocks and categories", () => {
  it("shows a hidden category again with the new colour when created in another case", async () => {
    const { repo } = await openPage();
    await repo.archiveTimeDurnixActivity("00000000-0000-4000-8000-000000000301");
    expect((await repo.loadTimeDurnixActivities()).map((activity) => [activity.name, activity.archived])).toEqual([
      ["Studio", false],
      ["Lavoro", true],
    ]);
    expect(await repo.createTimeDurnixActivity({ name: "lavoro", color: "#ff0000" })).toBe("00000000-0000-4000-8000-000000000301");
    expect((await repo.loadTimeDurnixActivities()).map((activity) => [activity.name, activity.color, activity.archived])).toEqual([
      ["Lavoro", "#ff0000", false],
      ["Studio", "#7be1ff", false],
    ]);
    const id = await repo.createTimeDurnixActivity({ name: " Sport ", color: "#00ff00" });
    await repo.updateTimeDurnixActivity({ id: id!, name: "  ", color: "#000000", archived: true });
    expect((await repo.loadTimeDurnixActivities()).at(-1)).toMatchObject({ name: "Sport", position: 2, archived: false });
  });

  it("dates a block by its start's local day, across midnight, and refuses one that does not end after it starts", async () => {
    const { repo, db } = page;
    const late = new Date(2026, 2, 9, 23, 0);
    const night = await repo.createTimeDurnixBlock({ activityId: "a", startedAt: late, endedAt: new Date(2026, 2, 10, 1, 0), note: ` ${"k".repeat(200)}` });
    expect(night).not.toBeNull();
    const refused = [
      { activityId: "a", startedAt: late, endedAt: late },
      { activityId: "a", startedAt: late, endedAt: new Date(2026, 2, 9, 22, 0) },
      { activityId: " ", startedAt: late, endedAt: new Date(2026, 2, 10, 1, 0) },
      { activityId: "a", startedAt: "not a time", endedAt: new Date(2026, 2, 10, 1, 0) },
    ];
    for (const block of refused) expect(await repo.createTimeDurnixBlock(block)).toBeNull();
    const blocks = await repo.loadTimeDurnixBlocks("2026-03-09", "2026-03-09");
    expect(blocks).toEqual([
      { id: night, activityId: "a", date: "2026-03-09", startedAt: late.toISOString(), endedAt: new Date(2026, 2, 10, 1, 0).toISOString(), note: "k".repeat(160) },
    ]);
    expect(await repo.loadTimeDurnixBlocks("2026-03-10", "2026-03-10")).toEqual([]);
    await repo.deleteTimeDurnixBlock(night!);
    expect(await repo.loadTimeDurnixBlocks("2026-03-09", "2026-03-09")).toEqual([]);
    expect(await db.select("SELECT row_id FROM sync_deletions WHERE table_name = 'time_durnix_blocks'")).toEqual([{ row_id: night }]);
  });
});

describe("measurements", () => {
  it("replaces a date's row with every value, empty ones too, lists newest first and deletes with a record", async () => {
    const { measurements, db } = page;
    const values = (patch: Record<string, number | null>) => ({
      bicep_left: null, bicep_right: null, forearm_left: null, forearm_right: null, chest: null, waist: null, hips: null,
      quadriceps_left: null, quadriceps_right: null, calf_left: null, calf_right: null, ...patch,
    });
    await measurements.saveMeasurementEntry({ date: "2026-02-01", values: values({ bicep_left: 35, bicep_right: 36, waist: 82 }) });
    await measurements.saveMeasurementEntry({ date: "2026-03-01", values: values({ chest: 100 }) });
    await measurements.saveMeasurementEntry({ date: "2026-02-01", values: values({ waist: 80.5, hips: Number.NaN }) });
    const entries = await measurements.loadMeasurementEntries();
    expect(entries.map((entry) => entry.date)).toEqual(["2026-03-01", "2026-02-01"]);
    expect(entries[1].values).toEqual(values({ waist: 80.5 }));
    await measurements.deleteMeasurementEntry("2026-03-01");
    expect((await measurements.loadMeasurementEntries()).map((entry) => entry.date)).toEqual(["2026-02-01"]);
    expect(await db.select("SELECT row_id FROM sync_deletions WHERE table_name = 'measurement_entries'")).toEqual([{ row_id: "2026-03-01" }]);
  });
});

describe("workouts and food diary in the tracker's days", () => {
  it("merges the day's sessions (not the hidden ones) and diary totals into stored and missing days", async () => {
    const { repo, db } = await openPage();
    const { buildTrackerDays } = await import("../../src/tracker/days/buildTrackerDays");
    await repo.loadTrackerEntries(2026, 8);
    const now = new Date().toISOString();
    const session = (id: string, date: string, title: string, seconds: number | null, ignored = 0) =>
      db.execute(
        `INSERT INTO workout_sessions (id, source, title, performed_on, duration_seconds, ignored, created_at, updated_at)
         VALUES ($1, 'manual', $2, $3, $4, $5, $6, $6)`,
        [id, title, date, seconds, ignored, now],
      );
    await session("s1", "2026-08-03", "Push", 45 * 60 + 10);
    await session("s2", "2026-08-03", " Corsa ", 30 * 60);
    await session("s3", "2026-08-03", "Nascosta", 60 * 60, 1);
    await session("s4", "2026-08-04", "  ", 20 * 60);
    await db.execute(
      `INSERT INTO nutrition_foods (id, name, kcal_per_100g, carbs_per_100g, protein_per_100g, fats_per_100g, sugars_per_100g, created_at, updated_at)
       VALUES ('f1', 'Riso', 130.3, 28, 2.7, 0.3, NULL, $1, $1), ('f2', 'Mela', 52, 14, 0.3, 0.2, 10.4, $1, $1)`,
      [now],
    );
    await db.execute(
      `INSERT INTO nutrition_meal_entries (id, date, meal_type, food_id, grams, created_at, updated_at)
       VALUES ('m1', '2026-08-05', 'lunch', 'f1', 200, $1, $1), ('m2', '2026-08-05', 'snack', 'f2', 150, $1, $1),
              ('m3', '2026-08-03', 'lunch', 'f2', 100, $1, $1)`,
      [now],
    );
    await repo.saveTrackerEntry({
      date: "2026-08-03", weightKg: 70, didWorkout: false, workoutType: "Yoga", workoutMinutes: 10, stepsOver8000: false, readBook: true,
      skincare: false, meditation: false, creatine: false, supplements: false, avoidedReels: false, customHabits: {},
      kcalTotal: 999, proteinG: 1, carbsG: 1, sugarsG: 1, fatsG: 1, notes: "nota",
    });
    await repo.saveTrackerEntry({
      date: "2026-08-04", weightKg: null, didWorkout: false, workoutType: "Bici", workoutMinutes: null, stepsOver8000: false, readBook: false,
      skincare: false, meditation: false, creatine: false, supplements: false, avoidedReels: false, customHabits: {},
      kcalTotal: null, proteinG: null, carbsG: null, sugarsG: null, fatsG: null, notes: "",
    });
    const { days, workoutDates, nutritionDates } = buildTrackerDays(
      await repo.loadTrackerEntries(2026, 8),
      await repo.loadWorkoutSessionLines("2026-08-01", "2026-08-31"),
      await repo.loadDailyNutritionTotals("2026-08-01", "2026-08-31"),
    );
    expect(days.map((day) => day.date)).toEqual(["2026-08-03", "2026-08-04", "2026-08-05"]);
    expect(days[0]).toMatchObject({
      weightKg: 70, readBook: true, notes: "nota", didWorkout: true, workoutMinutes: 75, workoutType: "Push, Corsa",
      kcalTotal: 52, proteinG: 0.3, carbsG: 14, sugarsG: 10.4, fatsG: 0.2,
    });
    expect(days[1]).toMatchObject({ didWorkout: true, workoutMinutes: 20, workoutType: "Bici", kcalTotal: null });
    expect(days[2]).toMatchObject({
      didWorkout: false, weightKg: null, notes: "", workoutType: null, readBook: false,
      kcalTotal: 339, proteinG: 5.85, carbsG: 77, sugarsG: 15.6, fatsG: 0.9,
    });
    expect([...workoutDates]).toEqual(["2026-08-03", "2026-08-04"]);
    expect([...nutritionDates]).toEqual(["2026-08-03", "2026-08-05"]);
  });
});

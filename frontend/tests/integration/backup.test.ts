// The JSON backup on real databases through the real host: a round trip into a new profile,
// the merge rules on a profile that has rows, long texts kept whole, and files that must be
// refused untouched.
import { createHash } from "node:crypto";
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import type { BackupFile, BackupImportMode, BackupTable } from "../../src/backup";
import { sampleBackupRows, insertBackupRows, pictureOf } from "../backup-rows";
import { startHarness, type Harness } from "../harness";
import { removeLocalStorage } from "../memory-storage";
import { openProfilePage, type ProfilePage } from "../profile-page-load";

vi.setConfig({ testTimeout: 120_000, hookTimeout: 120_000 });

let host: Harness;
beforeAll(async () => {
  host = await startHarness();
  // Each row that cannot be placed is logged; the tests look at the result instead.
  vi.spyOn(console, "error").mockImplementation(() => {});
});
afterAll(async () => {
  removeLocalStorage();
  await host.stop();
});

type Backup = typeof import("../../src/backup");
type Row = Record<string, unknown>;
interface Profile extends ProfilePage {
  backup: Backup;
  file: string;
}

/** A fresh page load on a new profile (seeded as the app seeds one), with the backup module of that load. */
async function newProfile(name: string): Promise<Profile> {
  const page = await openProfilePage(name);
  const backup = await import("../../src/backup");
  return { ...page, backup, file: join(host.configDir, page.data.getActiveDatabaseProfile().url.replace(/^sqlite:/, "")) };
}

const hashOf = (file: string) => createHash("sha256").update(readFileSync(file)).digest("hex");
const keyOf = (table: BackupTable, row: Row) => {
  const key = String(row[table.keyColumn]);
  return table.table === "tracker_workout_activities" ? key.toLowerCase() : key;
};
const sortedRows = (rows: readonly Row[]) => rows.map((row) => JSON.stringify(row)).sort();

/** What the Part's merge leaves in a table: the rows before, merged with the incoming rows by key. */
function merged(table: BackupTable, before: readonly Row[], incoming: readonly Row[], mode: BackupImportMode, failing: ReadonlySet<Row>): Row[] {
  const rows = new Map(before.map((row) => [keyOf(table, row), row]));
  for (const row of incoming) {
    if (failing.has(row)) continue;
    const existing = rows.get(keyOf(table, row));
    if (!existing) rows.set(keyOf(table, row), row);
    else if (mode === "overwrite-existing") {
      if (table.table === "tracker_workout_activities") rows.set(keyOf(table, row), { ...existing, position: row.position, created_at: row.created_at });
      else if (table.table === "subscription_category_preferences") rows.set(keyOf(table, row), { ...row, created_at: existing.created_at });
      else rows.set(keyOf(table, row), row);
    }
  }
  return [...rows.values()];
}

describe("export, then import into a new profile", () => {
  let source: Profile;
  let file: BackupFile;
  let text: string;

  beforeAll(async () => {
    source = await newProfile("Sorgente");
    await insertBackupRows(source.db, sampleBackupRows({ count: 5 }));
    // A photo under one of the seeded tags, whose id differs in every profile.
    await source.db.execute("UPDATE tracker_images SET tag_id = (SELECT id FROM tracker_image_tags WHERE name = 'Progressi') WHERE id = 's-image-0'");
    file = await source.backup.exportBackup();
    text = source.backup.backupJson(file);
  });

  it("writes every section, each table's fields in order and its rows in the export order", () => {
    const { BACKUP_SECTIONS, BACKUP_TABLES } = source.backup;
    expect(file).toMatchObject({ format: "quorvel-backup", version: 1, sections: [...BACKUP_SECTIONS] });
    expect(Object.keys(file.tables)).toEqual(BACKUP_SECTIONS.flatMap((section) => BACKUP_TABLES.filter((t) => t.section === section).map((t) => t.key)));
    for (const table of BACKUP_TABLES) {
      expect(file.tables[table.key].length, table.key).toBeGreaterThanOrEqual(5);
      for (const row of file.tables[table.key]) expect(Object.keys(row), table.key).toEqual(table.columns);
    }
    expect(text.startsWith('{\n  "format": "quorvel-backup",\n  "version": 1,')).toBe(true);
    expect(file.tables.trackerEntries.map((row) => row.date)).toEqual([...file.tables.trackerEntries.map((row) => row.date)].sort());
    // Sessions without a day sort by their creation day.
    const sessionDays = file.tables.workoutSessions.map((row) => (row.performed_on as string | null) ?? (row.created_at as string).slice(0, 10));
    expect(sessionDays).toEqual([...sessionDays].sort());
  });

  it("knows each column's kind as the schema declares it", async () => {
    for (const table of source.backup.BACKUP_TABLES) {
      const declared = new Map(
        (await source.db.select<{ name: string; type: string }>("SELECT name, type FROM pragma_table_info($1)", [table.table])).map((column) => [column.name, column.type]),
      );
      for (const column of table.columns) {
        expect([table.table, column, declared.get(column)]).toEqual([table.table, column, table.numeric.includes(column) ? expect.stringMatching(/^(INTEGER|REAL)$/) : "TEXT"]);
      }
    }
  });

  it("exports the chosen sections once each, in the given order, skipping unknown ids", async () => {
    const chosen = await source.backup.exportBackup(["recipes", "board", "recipes", "wallet"]);
    expect(chosen.sections).toEqual(["recipes", "board"]);
    expect(Object.keys(chosen.tables)).toEqual(["recipes", "recipeIngredients", "recipeSteps", "recipeImages", "projects", "boardColumns", "tasks", "checklistItems"]);
    const goals = await source.backup.exportBackup(["goals"]);
    expect(Object.keys(goals.tables)).toEqual(["quarterGoals"]);
    expect(source.backup.backupFileName(goals.sections, new Date("2026-12-17T23:30:00-05:00"))).toBe("quorvel-goals-2026-12-18.json");
    expect(source.backup.backupFileName(["board", "goals"], new Date("2026-12-17T10:00:00Z"))).toBe("quorvel-backup-2026-12-17.json");
  });

  it.each<BackupImportMode>(["keep-existing", "overwrite-existing"])("gives the same rows, table by table (%s)", async (mode) => {
    const target = await newProfile(`Destinazione ${mode}`);
    const before = await target.backup.exportBackup();
    const result = await target.backup.importBackup(JSON.parse(text), mode);
    const after = await target.backup.exportBackup();

    // The seeded tags have other ids in each profile: the file's take the target's ids by
    // name, and the photo under one of them keeps its tag.
    const targetTags = new Map(before.tables.trackerImageTags.map((row) => [String(row.name).toLowerCase(), row.id]));
    const adopted = new Map(
      file.tables.trackerImageTags.flatMap((row) => {
        const same = targetTags.get(String(row.name).toLowerCase());
        return same !== undefined && same !== row.id ? [[row.id, same] as const] : [];
      }),
    );
    expect(adopted.size).toBe(4);
    expect(result).toMatchObject({ failed: 0, failures: [] });
    const incomingRows = (key: string) =>
      file.tables[key].map((row) =>
        key === "trackerImageTags" && adopted.has(row.id) ? { ...row, id: adopted.get(row.id) } : key === "trackerImages" && adopted.has(row.tag_id) ? { ...row, tag_id: adopted.get(row.tag_id) } : row,
      );
    expect(await target.db.select("SELECT t.name FROM tracker_images i JOIN tracker_image_tags t ON t.id = i.tag_id WHERE i.id = 's-image-0'")).toEqual([{ name: "Progressi" }]);

    let incoming = 0;
    let present = 0;
    for (const table of target.backup.BACKUP_TABLES) {
      const expected = merged(table, before.tables[table.key], incomingRows(table.key), mode, new Set());
      expect(sortedRows(after.tables[table.key]), table.key).toEqual(sortedRows(expected));
      // Every row the user made in the source is there, unchanged.
      const sourceRows = sortedRows(incomingRows(table.key).filter((row) => String(row[table.keyColumn]).startsWith("s-") || ((row.name as string | undefined) ?? "").includes(" s ")));
      expect(sortedRows(after.tables[table.key]), table.key).toEqual(expect.arrayContaining(sourceRows));
      incoming += file.tables[table.key].length;
      present += incomingRows(table.key).filter((row) => before.tables[table.key].some((old) => keyOf(table, old) === keyOf(table, row))).length;
    }
    if (mode === "keep-existing") expect(result).toMatchObject({ skipped: present, updated: 0, inserted: incoming - present });
    else expect(result).toMatchObject({ skipped: 0, updated: present, inserted: incoming - present });

    // The same file again, keeping what is there: every row that was placed is skipped.
    const again = await target.backup.importBackup(JSON.parse(text), "keep-existing");
    expect(again).toMatchObject({ inserted: 0, updated: 0, skipped: incoming, failed: 0 });
  });
});

describe("importing into a profile that has rows", () => {
  const CREATED = "2031-01-01T00:00:00.000Z";

  /** A file whose rows hit the merge rules: existing keys, missing fields, values to normalise, rows that cannot be placed. */
  function mergeFile(existing: ReturnType<typeof sampleBackupRows>) {
    const task = existing.tasks[0];
    const taskWithoutUpdate: Row = { ...task, id: "m-task", title: "Nuovo compito" };
    delete taskWithoutUpdate.updated_at;
    return {
      format: "quorvel-backup",
      version: 1,
      exportedAt: CREATED,
      sections: ["board"],
      tables: {
        projects: [{ id: "m-project", name: "Nuovo", description: "", accent: "#000000", icon: "x", status: "active", parent_project_id: null, created_at: CREATED }],
        boardColumns: [{ id: "m-column", project_id: "m-project", name: "Colonna", color: "#5450ff", icon: "circle-solid", position: 0 }],
        tasks: [
          { ...task, title: "Titolo cambiato" },
          taskWithoutUpdate,
          { ...task, id: "m-task-untitled", title: undefined },
          { ...task, id: "m-task-orphan", project_id: "no-such-project" },
        ].map((row) => JSON.parse(JSON.stringify(row)) as Row),
        checklistItems: [{ id: "m-check", task_id: "m-task", label: "Voce", completed: 0, position: 0, created_at: CREATED }],
        trackerEntries: [
          { ...existing.trackerEntries[0], weight_kg: 99 },
          { ...existing.trackerEntries[0], date: "2030-01-01", custom_habits: '{"b":true,"a":false,"x":1,"didWorkout":true," ":true}' },
          { ...existing.trackerEntries[0], date: "2030-01-02", custom_habits: "{rotto" },
          { ...existing.trackerEntries[0], date: "2030-01-03", custom_habits: undefined },
        ].map((row) => JSON.parse(JSON.stringify(row)) as Row),
        trackerWorkoutActivities: [{ id: "m-activity", name: "SPORT T 0", position: 99, created_at: CREATED }],
        trackerImages: [{ id: "m-image", date: "2030-01-01", image_data_url: pictureOf(100, 1), created_at: CREATED, updated_at: CREATED }],
        trackerHabitPreferences: [{ habit_key: "custom-m", label: "Nuova", color: "#5f72ff", hidden: 0, position: 50 }],
        timeDurnixActivities: [
          { id: "m-time", name: "Nuova attività", color: "#000000", position: 9, created_at: CREATED, updated_at: CREATED },
          { id: "m-time-clash", name: "attività t 0", color: "#000000", position: 10, archived: 0, created_at: CREATED, updated_at: CREATED },
        ],
        timeDurnixBlocks: [{ id: "m-block", activity_id: "m-time", date: "2030-01-01", started_at: "a", ended_at: "b", created_at: CREATED, updated_at: CREATED }],
        subscriptionCategoryPreferences: [
          { ...existing.subscriptionCategoryPreferences[0], label: "Rinominata", created_at: CREATED, updated_at: CREATED },
          { category_key: "m-category", label: "Nuova", color: "#000000", position: 40 },
        ],
        subscriptions: [
          { id: "m-subscription", status: "active", name: "Nuovo", total_price: 5, my_share_price: 5, frequency: "monthly", platform: "", billing_source: "", renewal_date: "2030-02-01", category: "m-category", sharing: "individuale", shared_people: "[]", created_at: CREATED, updated_at: CREATED },
        ],
        fileDevices: [{ id: "m-device", name: "Tablet", type: "Tablet", color: "#000000", notes: "", created_at: CREATED, updated_at: CREATED }],
        fileFolders: [{ id: "m-folder", parent_id: null, name: "Cartella", primary_device_id: "m-device", path: "/x", last_modified_at: null, notes: "", tags: "[]", created_at: CREATED, updated_at: CREATED }],
        fileBackups: [
          { id: "m-backup-1", folder_id: "m-folder", destination_device_id: "m-device", backup_type: "Incrementale", method: "sincronizzazione", path: "", last_backup_at: null, notes: "", status: "ok", created_at: CREATED, updated_at: CREATED },
          { id: "m-backup-2", folder_id: "m-folder", destination_device_id: "m-device", backup_type: "Parziale", method: "a mano", path: "", last_backup_at: null, notes: "", status: "needs_update", created_at: CREATED, updated_at: CREATED },
        ],
        walletInvestments: [{ id: "m-investment", name: "Arte", type: "nft", platform: "", notes: "", currency: "JPY", created_on: "2030-01-01", created_at: CREATED, updated_at: CREATED }],
        walletInvestmentSnapshots: [{ id: "m-snapshot", investment_id: "m-investment", reference_month: "2030-01", total_value: 1, contributions: 0, withdrawals: 0, notes: "", source: "import", is_estimated: "sì", created_at: CREATED, updated_at: CREATED }],
        wardrobeItems: [{ id: "m-item", name: "Giacca", category: "top", main_color: "#000000", main_color_name: "", ownership_status: "perso", season: "[]", image_data_url: null, notes: "", created_at: CREATED, updated_at: CREATED }],
        readingItems: [{ id: "m-book", status: "letto", title: "Libro", reading_year: null, rating: null, category: "altro", summary: "", created_at: CREATED, updated_at: CREATED }],
        quarterGoals: [{ id: "m-goal", year: 2030, quarter: 1, title: "Goal", metric_label: "km", current_value: 7, target_value: 10, perceived_progress: 50, status: "on-track", key_results: "[]", weekly_tracking: "[]", reality_worked: "", reality_to_improve: "", reality_motivation: "", created_at: CREATED, updated_at: CREATED }],
        nutritionFoods: [{ id: "m-food", name: "Mela", category: "Frutta", kcal_per_100g: 52, carbs_per_100g: 14, protein_per_100g: 0.3, fats_per_100g: 0.2, sugars_per_100g: null, salt_per_100g: null, default_grams: 100, created_at: CREATED, updated_at: CREATED }],
      },
    };
  }

  const one = async (profile: Profile, sql: string, values: unknown[] = []) => (await profile.db.select<Row>(sql, values as never))[0];

  it.each<BackupImportMode>(["keep-existing", "overwrite-existing"])("follows the merge rules (%s)", async (mode) => {
    const profile = await newProfile(`Unione ${mode}`);
    const existing = sampleBackupRows({ count: 2, prefix: "t" });
    await insertBackupRows(profile.db, existing);
    const started = new Date().toISOString();
    const result = await profile.backup.importBackup(mergeFile(existing), mode);
    const overwrite = mode === "overwrite-existing";

    // Existing keys: the task, the tracker day, the sport activity (by name, any case) and the subscription category.
    expect(result).toMatchObject({ skipped: overwrite ? 0 : 4, updated: overwrite ? 4 : 0, failed: 3 });
    expect(result.inserted).toBe(30 - 4 - 3);
    expect(result.failures.map((failure) => [failure.table, failure.key, /(NOT NULL|UNIQUE|FOREIGN KEY) constraint failed/.exec(failure.reason)?.[0]])).toEqual([
      ["tasks", "m-task-untitled", "NOT NULL constraint failed"],
      ["tasks", "m-task-orphan", "FOREIGN KEY constraint failed"],
      ["timeDurnixActivities", "m-time-clash", "UNIQUE constraint failed"],
    ]);

    expect(await one(profile, "SELECT title FROM tasks WHERE id = 't-task-0'")).toEqual({ title: overwrite ? "Titolo cambiato" : existing.tasks[0].title });
    expect(await one(profile, "SELECT weight_kg FROM tracker_entries WHERE date = $1", [existing.trackerEntries[0].date])).toEqual({ weight_kg: overwrite ? 99 : existing.trackerEntries[0].weight_kg });
    expect(await one(profile, "SELECT id, name, position, created_at, updated_at FROM tracker_workout_activities WHERE name = 'sport t 0'")).toEqual(
      overwrite
        ? { id: "t-activity-0", name: "Sport t 0", position: 99, created_at: CREATED, updated_at: CREATED }
        : { id: "t-activity-0", name: "Sport t 0", position: 20, created_at: existing.trackerWorkoutActivities[0].created_at, updated_at: null },
    );
    expect(await one(profile, "SELECT label, created_at FROM subscription_category_preferences WHERE category_key = 't-category-0'")).toEqual({
      label: overwrite ? "Rinominata" : "Categoria 0",
      created_at: existing.subscriptionCategoryPreferences[0].created_at,
    });

    // Defaults and normalisations of new rows, whatever the mode.
    const importTime = (value: unknown) => typeof value === "string" && value >= started && value <= new Date().toISOString();
    expect(await one(profile, "SELECT show_in_all_workspaces FROM projects WHERE id = 'm-project'")).toEqual({ show_in_all_workspaces: 1 });
    expect(importTime((await one(profile, "SELECT updated_at FROM board_columns WHERE id = 'm-column'")).updated_at)).toBe(true);
    expect(await one(profile, "SELECT updated_at FROM tasks WHERE id = 'm-task'")).toEqual({ updated_at: existing.tasks[0].created_at });
    expect(await one(profile, "SELECT due_date, updated_at FROM task_checklist_items WHERE id = 'm-check'")).toEqual({ due_date: null, updated_at: CREATED });
    expect((await profile.db.select("SELECT date, custom_habits FROM tracker_entries WHERE date LIKE '2030-%' ORDER BY date")).map((row) => row.custom_habits)).toEqual([
      '{"a":false,"b":true}',
      "{}",
      "{}",
    ]);
    expect(await one(profile, "SELECT tag_id FROM tracker_images WHERE id = 'm-image'")).toEqual({ tag_id: null });
    expect(importTime((await one(profile, "SELECT updated_at FROM tracker_habit_preferences WHERE habit_key = 'custom-m'")).updated_at)).toBe(true);
    expect(await one(profile, "SELECT archived FROM time_durnix_activities WHERE id = 'm-time'")).toEqual({ archived: 0 });
    expect(await one(profile, "SELECT note FROM time_durnix_blocks WHERE id = 'm-block'")).toEqual({ note: "" });
    const category = await one(profile, "SELECT created_at, updated_at FROM subscription_category_preferences WHERE category_key = 'm-category'");
    expect(importTime(category.created_at) && importTime(category.updated_at)).toBe(true);
    expect(
      await one(profile, "SELECT excluded_from_totals, end_date, wallet_account_id, wallet_auto_add, wallet_category_id, wallet_last_synced_date FROM subscriptions WHERE id = 'm-subscription'"),
    ).toEqual({ excluded_from_totals: 0, end_date: null, wallet_account_id: null, wallet_auto_add: 0, wallet_category_id: null, wallet_last_synced_date: null });
    expect(await one(profile, "SELECT type FROM file_devices WHERE id = 'm-device'")).toEqual({ type: "Altro" });
    expect(await profile.db.select("SELECT backup_type, method, status FROM file_backups WHERE id LIKE 'm-backup-%' ORDER BY id")).toEqual([
      { backup_type: "Completo", method: "Automatico", status: "updated" },
      { backup_type: "Parziale", method: "Manuale", status: "needs_update" },
    ]);
    expect(await one(profile, "SELECT type, withdrawal_account_id, target_amount, currency FROM wallet_investments WHERE id = 'm-investment'")).toEqual({
      type: "other",
      withdrawal_account_id: null,
      target_amount: null,
      currency: "EUR",
    });
    expect(await one(profile, "SELECT source, is_estimated FROM wallet_investment_snapshots WHERE id = 'm-snapshot'")).toEqual({ source: "manual", is_estimated: 1 });
    expect(await one(profile, "SELECT ownership_status FROM wardrobe_items WHERE id = 'm-item'")).toEqual({ ownership_status: "owned" });
    expect(await one(profile, "SELECT notes FROM reading_items WHERE id = 'm-book'")).toEqual({ notes: "[]" });
    expect(await one(profile, "SELECT start_value FROM quarter_goals WHERE id = 'm-goal'")).toEqual({ start_value: 7 });
    expect(await one(profile, "SELECT brand, barcode FROM nutrition_foods WHERE id = 'm-food'")).toEqual({ brand: null, barcode: null });
    // The import deletes nothing and writes no deletion records.
    expect(await one(profile, "SELECT COUNT(*) AS n FROM tasks WHERE id LIKE 't-task-%'")).toEqual({ n: 2 });
    expect(await one(profile, "SELECT COUNT(*) AS n FROM sync_deletions")).toEqual({ n: 0 });
  });

  it("leaves the tables a file does not carry as they are", async () => {
    const profile = await newProfile("Solo compiti");
    const existing = sampleBackupRows({ count: 2, prefix: "t" });
    await insertBackupRows(profile.db, existing);
    const goals = await profile.db.select("SELECT * FROM quarter_goals ORDER BY id");
    const task = { ...existing.tasks[0], id: "only-task" };
    const result = await profile.backup.importBackup({ format: "quorvel-backup", version: 1, tables: { tasks: [task] } }, "overwrite-existing");
    expect(result).toEqual({ sections: ["board"], inserted: 1, updated: 0, skipped: 0, failed: 0, failures: [] });
    expect(await profile.db.select("SELECT * FROM quarter_goals ORDER BY id")).toEqual(goals);
  });
});

describe("long texts", () => {
  let profile: Profile;
  const rows = sampleBackupRows({ count: 1, prefix: "l" });

  beforeAll(async () => {
    profile = await newProfile("Testi lunghi");
    await insertBackupRows(profile.db, rows);
  });

  // Each longer than a name may be (64 KiB), in the shape its column holds.
  const prose = "Città, caffè ☕ e «virgolette»\n".repeat(3000);
  const list = JSON.stringify(Array.from({ length: 4000 }, (_, i) => `voce ${i} – città`));
  const habits = JSON.stringify(Object.fromEntries(Array.from({ length: 4000 }, (_, i) => [`custom-${String(i).padStart(5, "0")}`, i % 2 === 0])));
  const payload = JSON.stringify({ id: "w1", exercises: Array.from({ length: 2000 }, (_, i) => ({ title: `Esercizio ${i}`, sets: [{ reps: 8, weight_kg: 60 }] })) });

  it.each([
    { column: "description", key: "projects", value: prose },
    { column: "notes", key: "tasks", value: prose },
    { column: "note", key: "trackerSleepEntries", value: prose },
    { column: "summary", key: "readingItems", value: prose },
    { column: "text", key: "recipeSteps", value: prose },
    { column: "custom_habits", key: "trackerEntries", value: habits },
    { column: "shared_people", key: "subscriptions", value: list },
    { column: "tags", key: "fileFolders", value: list },
    { column: "key_results", key: "quarterGoals", value: list },
    { column: "weekly_tracking", key: "quarterGoals", value: list },
    { column: "reality_worked", key: "quarterGoals", value: prose },
    { column: "reality_to_improve", key: "quarterGoals", value: prose },
    { column: "reality_motivation", key: "quarterGoals", value: prose },
    { column: "raw_payload", key: "workoutSessions", value: payload },
    { column: "muscles", key: "workoutExerciseCatalog", value: list },
    { column: "equipment", key: "workoutExerciseCatalog", value: list },
  ])("restores a $column over 64 KiB whole ($key)", async ({ column, key, value }) => {
    expect(value.length).toBeGreaterThan(64 * 1024);
    const table = profile.backup.BACKUP_TABLES.find((candidate) => candidate.key === key)!;
    const row = { ...rows[key][0], [column]: value };
    const result = await profile.backup.importBackup({ format: "quorvel-backup", version: 1, tables: { [key]: [row] } }, "overwrite-existing");
    expect(result).toMatchObject({ updated: 1, failed: 0 });
    const [stored] = await profile.db.select<Row>(`SELECT ${column} AS value FROM ${table.table} WHERE ${table.keyColumn} = $1`, [row[table.keyColumn]]);
    const text = stored?.value;
    expect([typeof text, typeof text === "string" ? text.length : null, text === value]).toEqual(["string", value.length, true]);
  });
});

describe("files that are refused", () => {
  let profile: Profile;
  let valid: BackupFile;
  let hash: string;

  beforeAll(async () => {
    profile = await newProfile("Rifiuti");
    await insertBackupRows(profile.db, sampleBackupRows({ count: 3, prefix: "r" }));
    valid = await profile.backup.exportBackup();
    // A row the file adds, so that an accepted file would change the database.
    valid.tables.tasks.push({ ...valid.tables.tasks[0], id: "would-be-new" });
    expect(existsSync(`${profile.file}-journal`) || existsSync(`${profile.file}-wal`)).toBe(false);
    hash = hashOf(profile.file);
  });

  const changed = (change: (file: Record<string, unknown> & { tables: Record<string, Row[]> }) => void) => () => {
    const file = structuredClone(valid) as unknown as Record<string, unknown> & { tables: Record<string, Row[]> };
    change(file);
    return file;
  };

  it.each([
    { name: "another version", file: changed((f) => (f.version = 2)), message: /^File backup non valido\.$/ },
    { name: "the version as text", file: changed((f) => (f.version = "1")), message: /^File backup non valido\.$/ },
    { name: "another format", file: changed((f) => (f.format = "altro-backup")), message: /^File backup non valido\.$/ },
    { name: "no tables", file: changed((f) => delete (f as Partial<typeof f>).tables), message: /^File backup non valido\.$/ },
    { name: "not an object", file: () => [valid], message: /^File backup non valido\.$/ },
    { name: "null", file: () => null, message: /^File backup non valido\.$/ },
    { name: "tables as a list", file: changed((f) => (f.tables = [] as never)), message: /"tables" non è un oggetto/ },
    { name: "a table that is not a list", file: changed((f) => (f.tables.tasks = {} as never)), message: /"tasks" non è un elenco di righe/ },
    { name: "a row that is not an object", file: changed((f) => f.tables.tasks.push(3 as never)), message: /"tasks", riga \d+ non è un oggetto/ },
    { name: "an unknown table", file: changed((f) => (f.tables.walletTransactions = [])), message: /la tabella "walletTransactions" non è prevista/ },
    { name: "an unknown section", file: changed((f) => (f.sections = ["board", "wallet"])), message: /la sezione "wallet" non è prevista/ },
    { name: "sections that are not a list", file: changed((f) => (f.sections = "board")), message: /"sections" non è un elenco/ },
    { name: "an unknown field", file: changed((f) => (f.tables.tasks[1].owner = "x")), message: /"tasks", riga 2: il campo "owner" non è previsto/ },
    { name: "a number as text", file: changed((f) => (f.tables.tasks[1].position = "3")), message: /"tasks", riga 2: il campo "position" deve essere un numero/ },
    { name: "a flag as a boolean", file: changed((f) => (f.tables.projects[0].show_in_all_workspaces = true)), message: /il campo "show_in_all_workspaces" deve essere un numero/ },
    { name: "text as a number", file: changed((f) => (f.tables.tasks[0].title = 5)), message: /"tasks", riga 1: il campo "title" deve essere un testo/ },
    { name: "text as an object", file: changed((f) => (f.tables.readingItems[0].notes = [{ id: "n" }])), message: /il campo "notes" deve essere un testo/ },
    { name: "a script as a tracker picture", file: changed((f) => (f.tables.trackerImages[2].image_data_url = "javascript:alert(1)")), message: /"trackerImages", riga 3: il campo "image_data_url" non è un'immagine/ },
    { name: "a web address as a recipe picture", file: changed((f) => (f.tables.recipeImages[0].image_data_url = "https://example.com/x.png")), message: /"recipeImages", riga 1: il campo "image_data_url"/ },
    { name: "an http address as a tracker picture", file: changed((f) => (f.tables.trackerImages[0].image_data_url = "http://example.com/x.png")), message: /"trackerImages", riga 1/ },
    { name: "a script as a wardrobe picture", file: changed((f) => (f.tables.wardrobeItems[0].image_data_url = "javascript:alert(1)")), message: /"wardrobeItems", riga 1: il campo "image_data_url"/ },
    { name: "a loopback address as a wardrobe picture", file: changed((f) => (f.tables.wardrobeItems[0].image_data_url = "http://127.0.0.1:9/x.png")), message: /"wardrobeItems", riga 1/ },
    { name: "a 50 MB note", file: changed((f) => (f.tables.tasks[2].notes = "x".repeat(50 * 1024 * 1024))), message: /"tasks", riga 3: il campo "notes" è troppo lungo \(più di 8388608 caratteri\)/ },
    { name: "a long name", file: changed((f) => (f.tables.projects[0].name = "n".repeat(64 * 1024 + 1))), message: /il campo "name" è troppo lungo \(più di 65536 caratteri\)/ },
    { name: "a 17 MB picture", file: changed((f) => (f.tables.trackerImages[0].image_data_url = pictureOf(17 * 1024 * 1024, 1))), message: /il campo "image_data_url" è troppo lungo/ },
  ])("$name: refused, the database file unchanged", async ({ file, message }) => {
    const error = await profile.backup.importBackup(file(), "overwrite-existing").then(
      () => null,
      (reason: unknown) => reason as Error,
    );
    expect(error?.message).toMatch(message);
    expect(hashOf(profile.file)).toBe(hash);
  });

  it("refuses a file cut short before reading it", async () => {
    const text = profile.backup.backupJson(valid);
    for (const cut of [0, 1, Math.floor(text.length / 2), text.length - 1]) {
      expect(() => profile.backup.parseBackupText(text.slice(0, cut))).toThrow(/File backup non valido: il contenuto non è JSON valido/);
    }
    expect(hashOf(profile.file)).toBe(hash);
  });

  it("rolls the whole file back when the database fails outside a row's constraints", async () => {
    const bridge = globalThis.__KELVARA__!;
    const invoke = bridge.invoke.bind(bridge);
    // A statement alone or among a batch's.
    const queries = (args: Record<string, unknown> | undefined): unknown[] =>
      Array.isArray(args?.statements) ? args.statements.map((statement: { query?: unknown }) => statement.query) : [args?.query];
    bridge.invoke = (cmd, args, options) =>
      queries(args).some((query) => typeof query === "string" && query.startsWith("INSERT INTO quarter_goals"))
        ? Promise.reject("disk I/O error")
        : invoke(cmd, args, options);
    try {
      await expect(profile.backup.importBackup(structuredClone(valid), "overwrite-existing")).rejects.toBe("disk I/O error");
    } finally {
      bridge.invoke = invoke;
    }
    expect(hashOf(profile.file)).toBe(hash);
    // The same file, accepted, does change the file: the hash above would have seen a write.
    const result = await profile.backup.importBackup(structuredClone(valid), "keep-existing");
    expect(result).toMatchObject({ inserted: 1, failed: 0 });
    expect(hashOf(profile.file)).not.toBe(hash);
  });
});

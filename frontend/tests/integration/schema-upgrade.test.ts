// The schema routine on a database written by an older version: every added column
// arrives, the repairs fill what they should, and a second run changes nothing.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { SqlDatabase } from "../../src/host";
import { migrateSchema } from "../../src/data/schema/migrate-schema";
import { queryOf, startHarness, type Harness } from "../harness";
import { SCHEMA_TABLES } from "./schema-names";
import { columnsOf, dumpTables } from "./schema-inspect";

// The 18 tables that gain columns, in their shape before those columns existed.
const OLD_TABLES = [
  "CREATE TABLE projects (id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL, description TEXT NOT NULL DEFAULT '', status TEXT NOT NULL DEFAULT 'active', created_at TEXT NOT NULL)",
  "CREATE TABLE board_columns (id TEXT PRIMARY KEY NOT NULL, project_id TEXT NOT NULL, name TEXT NOT NULL, position INTEGER NOT NULL)",
  "CREATE TABLE tasks (id TEXT PRIMARY KEY NOT NULL, project_id TEXT NOT NULL, column_id TEXT NOT NULL, title TEXT NOT NULL, notes TEXT NOT NULL DEFAULT '', effort TEXT NOT NULL DEFAULT 'Focus', lane TEXT NOT NULL DEFAULT 'general', position INTEGER NOT NULL, start_date TEXT, due_date TEXT, created_at TEXT NOT NULL)",
  "CREATE TABLE task_checklist_items (id TEXT PRIMARY KEY NOT NULL, task_id TEXT NOT NULL, label TEXT NOT NULL, completed INTEGER NOT NULL DEFAULT 0, position INTEGER NOT NULL, created_at TEXT NOT NULL)",
  "CREATE TABLE tracker_entries (date TEXT PRIMARY KEY NOT NULL, weight_kg REAL, did_workout INTEGER NOT NULL DEFAULT 0, workout_type TEXT, workout_minutes INTEGER, steps_over_8000 INTEGER NOT NULL DEFAULT 0, read_book INTEGER NOT NULL DEFAULT 0, skincare INTEGER NOT NULL DEFAULT 0, meditation INTEGER NOT NULL DEFAULT 0, supplements INTEGER NOT NULL DEFAULT 0, avoided_reels INTEGER NOT NULL DEFAULT 0, kcal_total INTEGER, protein_g REAL, carbs_g REAL, sugars_g REAL, fats_g REAL, notes TEXT NOT NULL DEFAULT '', updated_at TEXT NOT NULL)",
  "CREATE TABLE tracker_workout_activities (id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL COLLATE NOCASE UNIQUE, position INTEGER NOT NULL, created_at TEXT NOT NULL)",
  "CREATE TABLE tracker_images (id TEXT PRIMARY KEY NOT NULL, date TEXT NOT NULL, image_data_url TEXT NOT NULL, created_at TEXT NOT NULL, updated_at TEXT NOT NULL)",
  "CREATE TABLE tracker_habit_preferences (habit_key TEXT PRIMARY KEY NOT NULL, label TEXT NOT NULL, color TEXT NOT NULL DEFAULT '#5f72ff', hidden INTEGER NOT NULL DEFAULT 0, position INTEGER NOT NULL)",
  "CREATE TABLE subscription_category_preferences (category_key TEXT PRIMARY KEY NOT NULL, label TEXT NOT NULL, color TEXT NOT NULL DEFAULT '#4fd37b', position INTEGER NOT NULL)",
  "CREATE TABLE subscriptions (id TEXT PRIMARY KEY NOT NULL, status TEXT NOT NULL, name TEXT NOT NULL, total_price REAL NOT NULL, my_share_price REAL NOT NULL, frequency TEXT NOT NULL, platform TEXT NOT NULL DEFAULT '', billing_source TEXT NOT NULL DEFAULT '', renewal_date TEXT NOT NULL, category TEXT NOT NULL, sharing TEXT NOT NULL DEFAULT 'individuale', shared_people TEXT NOT NULL DEFAULT '[]', created_at TEXT NOT NULL, updated_at TEXT NOT NULL)",
  "CREATE TABLE wallet_accounts (id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL, icon TEXT NOT NULL DEFAULT 'wallet', color TEXT NOT NULL DEFAULT '#8ad8a8', balance REAL NOT NULL DEFAULT 0, type TEXT NOT NULL DEFAULT 'cash', created_at TEXT NOT NULL, updated_at TEXT NOT NULL)",
  "CREATE TABLE wallet_categories (id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL, type TEXT NOT NULL, color TEXT NOT NULL DEFAULT '#8ad8a8', custom INTEGER NOT NULL DEFAULT 1, position INTEGER NOT NULL DEFAULT 0, created_at TEXT NOT NULL, updated_at TEXT NOT NULL)",
  "CREATE TABLE wallet_transactions (id TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, amount REAL NOT NULL, account_id TEXT NOT NULL, target_account_id TEXT, category_id TEXT, date TEXT NOT NULL, description TEXT NOT NULL DEFAULT '', tags TEXT NOT NULL DEFAULT '[]', created_at TEXT NOT NULL, updated_at TEXT NOT NULL)",
  "CREATE TABLE wardrobe_items (id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL, category TEXT NOT NULL, main_color TEXT NOT NULL DEFAULT '#ffffff', main_color_name TEXT NOT NULL DEFAULT '', season TEXT NOT NULL, image_data_url TEXT, notes TEXT NOT NULL DEFAULT '', created_at TEXT NOT NULL, updated_at TEXT NOT NULL)",
  "CREATE TABLE reading_items (id TEXT PRIMARY KEY NOT NULL, status TEXT NOT NULL, title TEXT NOT NULL, reading_year INTEGER, rating TEXT, category TEXT NOT NULL, summary TEXT NOT NULL DEFAULT '', created_at TEXT NOT NULL, updated_at TEXT NOT NULL)",
  "CREATE TABLE quarter_goals (id TEXT PRIMARY KEY NOT NULL, year INTEGER NOT NULL, quarter INTEGER NOT NULL, title TEXT NOT NULL, metric_label TEXT NOT NULL, current_value REAL NOT NULL DEFAULT 0, target_value REAL NOT NULL DEFAULT 1, perceived_progress INTEGER NOT NULL DEFAULT 50, status TEXT NOT NULL DEFAULT 'on-track', key_results TEXT NOT NULL DEFAULT '[]', weekly_tracking TEXT NOT NULL DEFAULT '[]', reality_worked TEXT NOT NULL DEFAULT '', reality_to_improve TEXT NOT NULL DEFAULT '', reality_motivation TEXT NOT NULL DEFAULT '', created_at TEXT NOT NULL, updated_at TEXT NOT NULL)",
  "CREATE TABLE workout_exercise_catalog (catalog_key TEXT PRIMARY KEY NOT NULL, exercise_title TEXT NOT NULL, exercise_template_id TEXT DEFAULT NULL, muscles TEXT NOT NULL DEFAULT '[]', equipment TEXT NOT NULL DEFAULT '[]', updated_at TEXT NOT NULL)",
  "CREATE TABLE nutrition_foods (id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL, kcal_per_100g REAL NOT NULL DEFAULT 0, carbs_per_100g REAL NOT NULL DEFAULT 0, protein_per_100g REAL NOT NULL DEFAULT 0, fats_per_100g REAL NOT NULL DEFAULT 0, sugars_per_100g REAL DEFAULT NULL, salt_per_100g REAL DEFAULT NULL, default_grams REAL NOT NULL DEFAULT 100, created_at TEXT NOT NULL, updated_at TEXT NOT NULL)",
  "CREATE TABLE sync_history (id INTEGER PRIMARY KEY AUTOINCREMENT, synced_at TEXT NOT NULL, module TEXT NOT NULL, pushed INTEGER NOT NULL DEFAULT 0, pulled INTEGER NOT NULL DEFAULT 0, deleted INTEGER NOT NULL DEFAULT 0, error TEXT)",
];

const OLD_ROWS = [
  "INSERT INTO projects (id, name, created_at) VALUES ('p-old', 'Varie', '2025-01-01T00:00:00.000Z'), ('p-mid', 'Studio tesi', '2025-02-01T00:00:00.000Z'), ('p-new', 'Idee', '2025-03-01T00:00:00.000Z')",
  "INSERT INTO board_columns (id, project_id, name, position) VALUES ('c0', 'p-new', ' In corso ', 0), ('c1', 'p-new', 'Qualcosa', 1), ('c2', 'p-new', 'Altro ancora', 2), ('c3', 'p-new', 'Archiviato', 3)",
  "INSERT INTO tasks (id, project_id, column_id, title, position, created_at) VALUES ('t1', 'p-new', 'c0', 'T', 0, '2025-03-02T00:00:00.000Z')",
  "INSERT INTO task_checklist_items (id, task_id, label, position, created_at) VALUES ('k1', 't1', 'K', 0, '2025-03-03T00:00:00.000Z')",
  "INSERT INTO tracker_workout_activities (id, name, position, created_at) VALUES ('a1', 'Boxe', 0, '2025-03-04T00:00:00.000Z')",
  "INSERT INTO tracker_habit_preferences (habit_key, label, position) VALUES ('readBook', '  ', 5), ('custom-1', 'Acqua', 9)",
  "INSERT INTO subscription_category_preferences (category_key, label, color, position) VALUES ('personale', '', '', 4), ('viaggi', 'Viaggi', '#123456', 5)",
  "INSERT INTO wallet_accounts (id, name, type, created_at, updated_at) VALUES ('w1', 'Broker', 'investment', 'x', 'x'), ('w2', 'Conto', 'bank', 'x', 'x')",
  "INSERT INTO quarter_goals (id, year, quarter, title, metric_label, current_value, created_at, updated_at) VALUES ('g1', 2025, 1, 'G', 'km', 42, 'x', 'x')",
];

const ADDED_COLUMNS: Record<string, string[]> = {
  board_columns: ["updated_at", "color", "icon"],
  projects: ["icon", "accent", "parent_project_id", "show_in_all_workspaces", "updated_at"],
  tasks: ["timeline_color", "updated_at"],
  task_checklist_items: ["due_date", "updated_at"],
  tracker_entries: ["creatine", "custom_habits"],
  tracker_workout_activities: ["updated_at"],
  tracker_images: ["tag_id"],
  tracker_habit_preferences: ["updated_at"],
  subscription_category_preferences: ["created_at", "updated_at"],
  subscriptions: ["excluded_from_totals", "end_date", "wallet_account_id", "wallet_auto_add", "wallet_category_id", "wallet_last_synced_date"],
  wallet_accounts: ["is_liquid", "include_in_totals"],
  wallet_transactions: ["excluded_from_analytics"],
  wardrobe_items: ["ownership_status"],
  reading_items: ["notes"],
  quarter_goals: ["start_value"],
  workout_exercise_catalog: [
    "exercise_type", "name_it", "name_en", "description_it", "description_en", "instructions_it",
    "instructions_en", "primary_muscle", "secondary_muscles", "image_urls", "is_default",
  ],
  nutrition_foods: ["category", "brand", "barcode"],
  sync_history: ["details"],
};

let host: Harness;
let db: SqlDatabase;
let started: string;
beforeAll(async () => {
  host = await startHarness();
  db = await SqlDatabase.load("sqlite:old.db");
  for (const statement of [...OLD_TABLES, ...OLD_ROWS]) await db.execute(statement);
  started = new Date().toISOString();
  await migrateSchema(db);
});
afterAll(() => host.stop());

describe("schema routine on an older database", () => {
  it("adds each of the 46 missing columns at the end of its table", async () => {
    expect(Object.values(ADDED_COLUMNS).flat()).toHaveLength(46);
    for (const [table, added] of Object.entries(ADDED_COLUMNS)) {
      const columns = await columnsOf(db, table);
      expect(columns.slice(-added.length), table).toEqual(added);
    }
  });

  it("styles board columns by name and position and dates them", async () => {
    const rows = await db.select("SELECT id, color, icon, updated_at >= $1 AS dated FROM board_columns ORDER BY position", [started]);
    expect(rows).toEqual([
      { id: "c0", color: "#5450ff", icon: "circle-solid", dated: 1 },
      { id: "c1", color: "#5450ff", icon: "circle-solid", dated: 1 },
      { id: "c2", color: "#00b886", icon: "diamond-solid", dated: 1 },
      { id: "c3", color: "#4f5665", icon: "ring", dated: 1 },
    ]);
  });

  it("gives projects icons by name and place, newest first, and the new defaults", async () => {
    const rows = await db.select("SELECT id, icon, accent, parent_project_id, show_in_all_workspaces FROM projects ORDER BY created_at DESC");
    expect(rows).toEqual([
      { id: "p-new", icon: "\u{1F4BC}", accent: "#6d7d63", parent_project_id: null, show_in_all_workspaces: 1 },
      { id: "p-mid", icon: "\u{1F4DA}", accent: "#6d7d63", parent_project_id: null, show_in_all_workspaces: 1 },
      { id: "p-old", icon: "\u{1F3E0}", accent: "#6d7d63", parent_project_id: null, show_in_all_workspaces: 1 },
    ]);
  });

  it.each([
    { name: "workspaces take their creation time", query: "SELECT updated_at AS v FROM projects WHERE id = 'p-old'", expected: "2025-01-01T00:00:00.000Z" },
    { name: "tasks take their creation time", query: "SELECT updated_at AS v FROM tasks", expected: "2025-03-02T00:00:00.000Z" },
    { name: "checklist items take their creation time", query: "SELECT updated_at AS v FROM task_checklist_items", expected: "2025-03-03T00:00:00.000Z" },
    { name: "activities take their creation time", query: "SELECT updated_at AS v FROM tracker_workout_activities WHERE id = 'a1'", expected: "2025-03-04T00:00:00.000Z" },
    { name: "goals start from their current value", query: "SELECT start_value AS v FROM quarter_goals", expected: 42 },
    { name: "investment accounts are not liquid", query: "SELECT group_concat(id || ':' || is_liquid) AS v FROM (SELECT * FROM wallet_accounts ORDER BY id)", expected: "w1:0,w2:1" },
  ])("$name", async ({ query, expected }) => {
    expect((await db.select<{ v: unknown }>(query))[0].v).toEqual(expected);
  });

  it("dates habit preferences and subscription categories now and fills seeded blanks", async () => {
    const habits = await db.select<{ habit_key: string; label: string; position: number; updated_at: string }>(
      "SELECT habit_key, label, position, updated_at FROM tracker_habit_preferences",
    );
    expect(habits.every((h) => h.updated_at >= started)).toBe(true);
    expect(habits.find((h) => h.habit_key === "readBook")).toMatchObject({ label: "Lettura", position: 1 });
    expect(habits.find((h) => h.habit_key === "custom-1")).toMatchObject({ label: "Acqua", position: 9 });
    const categories = await db.select<{ category_key: string; label: string; color: string; created_at: string; updated_at: string }>(
      "SELECT * FROM subscription_category_preferences ORDER BY category_key",
    );
    expect(categories.map((c) => [c.category_key, c.label, c.color])).toEqual([
      ["clienti", "Clienti", "#3b82f6"],
      ["lavoro", "Lavoro", "#f0a434"],
      ["personale", "Personale", "#8b70ff"],
      ["viaggi", "Viaggi", "#123456"],
    ]);
    expect(categories.every((c) => c.created_at >= started && c.updated_at >= started)).toBe(true);
  });

  it("keeps tables that hold rows unseeded", async () => {
    expect(await db.select("SELECT id FROM tracker_workout_activities")).toEqual([{ id: "a1" }]);
    expect(await db.select("SELECT id FROM wallet_accounts ORDER BY id")).toEqual([{ id: "w1" }, { id: "w2" }]);
  });

  it("adds and changes nothing on a second run", async () => {
    const before = await dumpTables(db, SCHEMA_TABLES);
    const from = host.calls.length;
    await migrateSchema(db);
    const queries = host.calls.slice(from).map(queryOf);
    expect(queries.filter((query) => /ALTER TABLE/i.test(query))).toEqual([]);
    expect(await dumpTables(db, SCHEMA_TABLES)).toEqual(before);
  });
});

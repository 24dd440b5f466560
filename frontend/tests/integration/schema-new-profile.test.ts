// The schema routine on a new profile's database and on the base database.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { SqlDatabase } from "../../src/host";
import { migrateSchema } from "../../src/data/schema/migrate-schema";
import { queryOf, startHarness, type Harness } from "../harness";
import { HOST_INDEXES, HOST_TABLES, SCHEMA_INDEXES, SCHEMA_TABLES } from "./schema-names";
import { columnsOf, countRows, dumpTables, schemaObjects } from "./schema-inspect";

let host: Harness;
beforeAll(async () => {
  host = await startHarness();
});
afterAll(() => host.stop());

const sorted = (names: Iterable<string>) => [...new Set(names)].sort();

const SEEDED_COUNTS = {
  projects: 0, tracker_image_tags: 4, tracker_workout_activities: 11, tracker_habit_preferences: 7,
  time_durnix_activities: 2, subscription_category_preferences: 3, file_devices: 4, file_folders: 1,
  file_backups: 2, wallet_accounts: 1, wallet_categories: 9, recipes: 1, recipe_ingredients: 2,
  recipe_steps: 1, sync_deletions: 0,
};

describe("schema routine on a new profile", () => {
  let db: SqlDatabase;
  beforeAll(async () => {
    db = await SqlDatabase.load("sqlite:kelvara-profile-fresh.db");
    await migrateSchema(db);
  });

  it("creates exactly the 54 tables of the records, the sync's two of bookkeeping, and their indexes", async () => {
    const { tables, indexes } = await schemaObjects(db);
    expect(SCHEMA_TABLES).toHaveLength(56);
    expect(tables).toEqual(sorted(SCHEMA_TABLES));
    expect(indexes).toEqual(sorted(SCHEMA_INDEXES));
  });

  it("adds the columns that the CREATE statements lack, after the created ones", async () => {
    expect((await columnsOf(db, "subscriptions")).slice(-4)).toEqual([
      "wallet_account_id", "wallet_auto_add", "wallet_category_id", "wallet_last_synced_date",
    ]);
    expect(await columnsOf(db, "workout_exercise_catalog")).toEqual([
      "catalog_key", "exercise_title", "exercise_template_id", "muscles", "equipment", "updated_at",
      "exercise_type", "name_it", "name_en", "description_it", "description_en", "instructions_it",
      "instructions_en", "primary_muscle", "secondary_muscles", "image_urls", "is_default",
    ]);
  });

  it("seeds every module's defaults and no board", async () => {
    const counts: Record<string, number> = {};
    for (const table of SCHEMA_TABLES) counts[table] = await countRows(db, table);
    expect(counts).toMatchObject(SEEDED_COUNTS);
    const habits = await db.select("SELECT habit_key, position FROM tracker_habit_preferences ORDER BY position");
    expect(habits.map((h) => h.habit_key)).toEqual([
      "didWorkout", "readBook", "stepsOver8000", "skincare", "meditation", "supplements", "avoidedReels",
    ]);
    const categories = await db.select("SELECT name, type, color, position FROM wallet_categories WHERE type = 'income' ORDER BY position");
    expect(categories).toEqual([
      { name: "Stipendio", type: "income", color: "#6fb9ff", position: 0 },
      { name: "Extra", type: "income", color: "#a990ff", position: 1 },
      { name: "Rimborsi", type: "income", color: "#f179a8", position: 2 },
    ]);
    const backups = await db.select(
      "SELECT d.name AS device, b.status FROM file_backups b JOIN file_devices d ON d.id = b.destination_device_id ORDER BY d.name",
    );
    expect(backups).toEqual([{ device: "NAS Casa", status: "updated" }, { device: "SSD Samsung 1TB", status: "needs_update" }]);
  });

  it("gives projects the folder emoji by default", async () => {
    const [row] = await db.select<{ dflt_value: string }>("SELECT dflt_value FROM pragma_table_info('projects') WHERE name = 'icon'");
    expect(row.dflt_value).toBe("'\u{1F5C2}\u{FE0F}'");
  });

  it("changes nothing but the always-run steps on a second run", async () => {
    const before = await dumpTables(db, SCHEMA_TABLES);
    const from = host.calls.length;
    await migrateSchema(db);
    const statements = host.calls.slice(from).map(queryOf);
    expect(statements.filter((query) => /^\s*ALTER TABLE/i.test(query))).toEqual([]);
    expect(statements.filter((query) => /^\s*INSERT INTO/i.test(query) && !/ON CONFLICT/i.test(query))).toEqual([]);
    expect(await dumpTables(db, SCHEMA_TABLES)).toEqual(before);
  });
});

describe("two schema routines that overlap on a new database", () => {
  it("both finish, with every column and each default seeded once", async () => {
    const db = await SqlDatabase.load("sqlite:kelvara-profile-overlap.db");
    await Promise.all([migrateSchema(db), migrateSchema(db), migrateSchema(db)]);
    const { tables } = await schemaObjects(db);
    expect(tables).toEqual(sorted(SCHEMA_TABLES));
    expect((await columnsOf(db, "tasks")).filter((name) => name === "updated_at")).toEqual(["updated_at"]);
    const counts: Record<string, number> = {};
    for (const table of SCHEMA_TABLES) counts[table] = await countRows(db, table);
    expect(counts).toMatchObject(SEEDED_COUNTS);
  });
});

describe("schema routine on the base database", () => {
  it("completes the host's board tables and leaves the AI tables alone", async () => {
    const db = await SqlDatabase.load("sqlite:quorvel.db");
    await db.execute("INSERT INTO projects (id, name, created_at) VALUES ('p1', 'Lavoro', '2025-01-02T03:04:05.000Z')");
    await db.execute("INSERT INTO board_columns (id, project_id, name, position) VALUES ('c1', 'p1', 'In corso', 0)");
    await db.execute(
      "INSERT INTO tasks (id, project_id, column_id, title, position, created_at) VALUES ('t1', 'p1', 'c1', 'T', 0, '2025-02-03T04:05:06.000Z')",
    );
    const aiColumns = [await columnsOf(db, "ai_sessions"), await columnsOf(db, "ai_messages")];
    const started = new Date().toISOString();
    await migrateSchema(db);

    const { tables, indexes } = await schemaObjects(db);
    expect(tables).toEqual(expect.arrayContaining([...SCHEMA_TABLES, ...HOST_TABLES]));
    expect(indexes).toEqual(sorted([...SCHEMA_INDEXES, ...HOST_INDEXES]));
    const [column] = await db.select<{ updated_at: string }>("SELECT updated_at FROM board_columns WHERE id = 'c1'");
    expect(column.updated_at >= started).toBe(true);
    expect(await db.select("SELECT show_in_all_workspaces FROM projects")).toEqual([{ show_in_all_workspaces: 1 }]);
    expect(await db.select("SELECT timeline_color, updated_at FROM tasks")).toEqual([
      { timeline_color: null, updated_at: "2025-02-03T04:05:06.000Z" },
    ]);
    expect([await columnsOf(db, "ai_sessions"), await columnsOf(db, "ai_messages")]).toEqual(aiColumns);
  });
});

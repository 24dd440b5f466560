import type { SqlDatabase } from "../../../host";
import { addMissingColumns } from "../columns";

const CREATE_WARDROBE_ITEMS = `CREATE TABLE IF NOT EXISTS wardrobe_items (
  id TEXT PRIMARY KEY NOT NULL,
  name TEXT NOT NULL,
  category TEXT NOT NULL,
  main_color TEXT NOT NULL DEFAULT '#ffffff',
  main_color_name TEXT NOT NULL DEFAULT '',
  ownership_status TEXT NOT NULL DEFAULT 'owned',
  season TEXT NOT NULL,
  image_data_url TEXT,
  notes TEXT NOT NULL DEFAULT '',
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`;

const CREATE_OUTFITS = `CREATE TABLE IF NOT EXISTS outfits (
  id TEXT PRIMARY KEY NOT NULL,
  name TEXT NOT NULL,
  occasion TEXT,
  season TEXT,
  notes TEXT NOT NULL DEFAULT '',
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`;

const CREATE_OUTFIT_ITEMS = `CREATE TABLE IF NOT EXISTS outfit_items (
  id TEXT PRIMARY KEY NOT NULL,
  outfit_id TEXT NOT NULL REFERENCES outfits(id) ON DELETE CASCADE,
  wardrobe_item_id TEXT NOT NULL REFERENCES wardrobe_items(id) ON DELETE CASCADE
)`;

const CREATE_READING_ITEMS = `CREATE TABLE IF NOT EXISTS reading_items (
  id TEXT PRIMARY KEY NOT NULL,
  status TEXT NOT NULL,
  title TEXT NOT NULL,
  reading_year INTEGER,
  rating TEXT,
  category TEXT NOT NULL,
  summary TEXT NOT NULL DEFAULT '',
  notes TEXT NOT NULL DEFAULT '[]',
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`;

const CREATE_QUARTER_GOALS = `CREATE TABLE IF NOT EXISTS quarter_goals (
  id TEXT PRIMARY KEY NOT NULL,
  year INTEGER NOT NULL,
  quarter INTEGER NOT NULL,
  title TEXT NOT NULL,
  metric_label TEXT NOT NULL,
  start_value REAL NOT NULL DEFAULT 0,
  current_value REAL NOT NULL DEFAULT 0,
  target_value REAL NOT NULL DEFAULT 1,
  perceived_progress INTEGER NOT NULL DEFAULT 50,
  status TEXT NOT NULL DEFAULT 'on-track',
  key_results TEXT NOT NULL DEFAULT '[]',
  weekly_tracking TEXT NOT NULL DEFAULT '[]',
  reality_worked TEXT NOT NULL DEFAULT '',
  reality_to_improve TEXT NOT NULL DEFAULT '',
  reality_motivation TEXT NOT NULL DEFAULT '',
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`;

export async function createCollectionTables(database: SqlDatabase): Promise<void> {
  await database.execute(CREATE_WARDROBE_ITEMS);
  await addMissingColumns(database, "wardrobe_items", [
    { name: "ownership_status", definition: "TEXT NOT NULL DEFAULT 'owned'" },
  ]);
  await database.execute(CREATE_OUTFITS);
  await database.execute(CREATE_OUTFIT_ITEMS);
  await database.execute(CREATE_READING_ITEMS);
  await addMissingColumns(database, "reading_items", [{ name: "notes", definition: "TEXT NOT NULL DEFAULT '[]'" }]);
  await database.execute(CREATE_QUARTER_GOALS);
  await addMissingColumns(database, "quarter_goals", [
    {
      name: "start_value",
      definition: "REAL DEFAULT NULL",
      repair: (db) => db.execute("UPDATE quarter_goals SET start_value = current_value WHERE start_value IS NULL"),
    },
  ]);
  await database.execute(
    "CREATE INDEX IF NOT EXISTS idx_quarter_goals_year_quarter ON quarter_goals(year, quarter, updated_at)",
  );
}

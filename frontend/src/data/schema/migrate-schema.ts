import type { SqlDatabase } from "../../host";
import { runDatabaseMaintenance } from "../maintenance";
import { runStatements } from "./columns";
import { runExerciseCatalogSync } from "./exercise-catalog-hook";
import { createBoardTables } from "./steps/boards";
import { createCollectionTables } from "./steps/collections";
import { createFileTables } from "./steps/files";
import { createNutritionTables } from "./steps/nutrition";
import { createSubscriptionTables } from "./steps/subscriptions";
import { createSyncTables } from "./steps/sync";
import { createTimeTrackerTables } from "./steps/time-tracker";
import { createTrackerTables } from "./steps/tracker";
import { createWalletTables } from "./steps/wallet";
import { WORKOUT_INDEXES, createWorkoutTables } from "./steps/workouts";

const CREATE_APP_SETTINGS = `CREATE TABLE IF NOT EXISTS app_settings (
  key TEXT PRIMARY KEY NOT NULL,
  value TEXT NOT NULL DEFAULT '',
  updated_at TEXT NOT NULL
)`;

const REMAINING_INDEXES = [
  "CREATE INDEX IF NOT EXISTS idx_nutrition_foods_name ON nutrition_foods(name)",
  "CREATE INDEX IF NOT EXISTS idx_nutrition_foods_barcode ON nutrition_foods(barcode)",
  "CREATE INDEX IF NOT EXISTS idx_tracker_images_date ON tracker_images(date, created_at)",
  "CREATE INDEX IF NOT EXISTS idx_tracker_images_tag ON tracker_images(tag_id, date, created_at)",
  "CREATE INDEX IF NOT EXISTS idx_nutrition_meal_entries_date ON nutrition_meal_entries(date, meal_type, created_at)",
  "CREATE INDEX IF NOT EXISTS idx_nutrition_planner_entries_slot ON nutrition_planner_entries(weekday, meal_slot, position, created_at)",
];

// Creates every table and index of the front end's schema, adds the columns an older
// database lacks (with their repairs), seeds the defaults and ends with maintenance.
// Safe to run on any database at any time, even beside another run of it; statements
// run one at a time, in order, without a transaction around them.
export async function migrateSchema(database: SqlDatabase): Promise<void> {
  await createBoardTables(database);
  await createTrackerTables(database);
  await createTimeTrackerTables(database);
  await createSubscriptionTables(database);
  await createFileTables(database);
  await createWalletTables(database);
  await createCollectionTables(database);
  await createWorkoutTables(database);
  await database.execute(CREATE_APP_SETTINGS);
  await createNutritionTables(database);
  await runStatements(database, WORKOUT_INDEXES);
  await runExerciseCatalogSync(database);
  await runStatements(database, REMAINING_INDEXES);
  await createSyncTables(database);
  await runDatabaseMaintenance(database);
}

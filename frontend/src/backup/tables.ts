// The tables a backup carries: their file keys, columns in file order, row order and key column.
import type { BackupSectionId } from "../data/backupSections";

export interface BackupTable {
  /** The key under `tables` in the file. */
  key: string;
  /** The SQL table. */
  table: string;
  section: BackupSectionId;
  /** The row fields, in file order. */
  columns: readonly string[];
  /** Columns stored as numbers (INTEGER or REAL); the others hold text. */
  numeric: readonly string[];
  /** The export's ORDER BY. */
  order: string;
  /** The column that says whether a row already exists. */
  keyColumn: string;
}

const backupTable = (
  key: string,
  table: string,
  section: BackupSectionId,
  columns: string,
  numeric: string,
  order: string,
  keyColumn = "id",
): BackupTable => ({
  key,
  table,
  section,
  columns: columns.split(", "),
  numeric: numeric ? numeric.split(", ") : [],
  order,
  keyColumn,
});

/** In import order (parents before the rows that point at them). */
export const BACKUP_TABLES: readonly BackupTable[] = [
  backupTable("projects", "projects", "board", "id, name, description, show_in_all_workspaces, accent, icon, status, parent_project_id, created_at", "show_in_all_workspaces", "created_at"),
  backupTable("boardColumns", "board_columns", "board", "id, project_id, name, color, icon, position", "position", "project_id, position"),
  backupTable(
    "tasks",
    "tasks",
    "board",
    "id, project_id, column_id, title, notes, effort, lane, position, start_date, due_date, timeline_color, created_at, updated_at",
    "position",
    "project_id, column_id, position",
  ),
  backupTable("checklistItems", "task_checklist_items", "board", "id, task_id, label, completed, due_date, position, created_at", "completed, position", "task_id, position"),
  backupTable(
    "trackerEntries",
    "tracker_entries",
    "tracker",
    "date, weight_kg, did_workout, workout_type, workout_minutes, steps_over_8000, read_book, skincare, meditation, creatine, supplements, avoided_reels, custom_habits, kcal_total, protein_g, carbs_g, sugars_g, fats_g, notes, updated_at",
    "weight_kg, did_workout, workout_minutes, steps_over_8000, read_book, skincare, meditation, creatine, supplements, avoided_reels, kcal_total, protein_g, carbs_g, sugars_g, fats_g",
    "date",
    "date",
  ),
  backupTable("trackerSportEntries", "tracker_sport_entries", "tracker", "id, date, activity_type, minutes, created_at, updated_at", "minutes", "date, created_at, id"),
  backupTable("trackerSymptomEntries", "tracker_symptom_entries", "tracker", "id, date, slot, symptom_key, intensity, note, created_at, updated_at", "slot, intensity", "date, slot"),
  backupTable(
    "trackerSleepEntries",
    "tracker_sleep_entries",
    "tracker",
    "id, date, bedtime_minutes, wake_minutes, duration_minutes, quality, note, created_at, updated_at",
    "bedtime_minutes, wake_minutes, duration_minutes, quality",
    "date",
  ),
  backupTable(
    "measurementEntries",
    "measurement_entries",
    "measurements",
    "date, bicep_left, bicep_right, forearm_left, forearm_right, chest, waist, hips, quadriceps_left, quadriceps_right, calf_left, calf_right, updated_at",
    "bicep_left, bicep_right, forearm_left, forearm_right, chest, waist, hips, quadriceps_left, quadriceps_right, calf_left, calf_right",
    "date",
    "date",
  ),
  backupTable("trackerWorkoutActivities", "tracker_workout_activities", "tracker", "id, name, position, created_at", "position", "position, created_at", "name"),
  backupTable("trackerImages", "tracker_images", "tracker", "id, date, image_data_url, tag_id, created_at, updated_at", "", "date, created_at"),
  backupTable("trackerImageTags", "tracker_image_tags", "tracker", "id, name, color, position, created_at, updated_at", "position", "position, created_at"),
  backupTable("trackerHabitPreferences", "tracker_habit_preferences", "tracker", "habit_key, label, color, hidden, position", "hidden, position", "position", "habit_key"),
  backupTable(
    "timeDurnixActivities",
    "time_durnix_activities",
    "tracker",
    "id, name, color, position, archived, created_at, updated_at",
    "position, archived",
    "archived, position, name COLLATE NOCASE",
  ),
  backupTable("timeDurnixBlocks", "time_durnix_blocks", "tracker", "id, activity_id, date, started_at, ended_at, note, created_at, updated_at", "", "date, started_at"),
  backupTable(
    "subscriptionCategoryPreferences",
    "subscription_category_preferences",
    "subscriptions",
    "category_key, label, color, position, created_at, updated_at",
    "position",
    "position",
    "category_key",
  ),
  backupTable(
    "subscriptions",
    "subscriptions",
    "subscriptions",
    "id, status, excluded_from_totals, name, total_price, my_share_price, frequency, platform, billing_source, renewal_date, end_date, category, sharing, shared_people, wallet_account_id, wallet_auto_add, wallet_category_id, wallet_last_synced_date, created_at, updated_at",
    "excluded_from_totals, total_price, my_share_price, wallet_auto_add",
    "created_at",
  ),
  backupTable("fileDevices", "file_devices", "files", "id, name, type, color, notes, created_at, updated_at", "", "created_at"),
  backupTable(
    "fileFolders",
    "file_folders",
    "files",
    "id, parent_id, name, primary_device_id, path, last_modified_at, notes, tags, created_at, updated_at",
    "",
    "created_at",
  ),
  backupTable(
    "fileBackups",
    "file_backups",
    "files",
    "id, folder_id, destination_device_id, backup_type, method, path, last_backup_at, notes, status, created_at, updated_at",
    "",
    "created_at",
  ),
  backupTable(
    "walletInvestments",
    "wallet_investments",
    "investments",
    "id, name, type, platform, withdrawal_account_id, notes, target_amount, currency, created_on, created_at, updated_at",
    "target_amount",
    "created_at",
  ),
  backupTable(
    "walletInvestmentSnapshots",
    "wallet_investment_snapshots",
    "investments",
    "id, investment_id, reference_month, total_value, contributions, withdrawals, notes, source, is_estimated, created_at, updated_at",
    "total_value, contributions, withdrawals, is_estimated",
    "investment_id, reference_month",
  ),
  backupTable(
    "wardrobeItems",
    "wardrobe_items",
    "wardrobe",
    "id, name, category, main_color, main_color_name, ownership_status, season, image_data_url, notes, created_at, updated_at",
    "",
    "created_at",
  ),
  backupTable("outfits", "outfits", "wardrobe", "id, name, occasion, season, notes, created_at, updated_at", "", "created_at"),
  backupTable("outfitItems", "outfit_items", "wardrobe", "id, outfit_id, wardrobe_item_id", "", "outfit_id"),
  backupTable(
    "readingItems",
    "reading_items",
    "reading",
    "id, status, title, reading_year, rating, category, summary, notes, created_at, updated_at",
    "reading_year",
    "created_at",
  ),
  backupTable(
    "quarterGoals",
    "quarter_goals",
    "goals",
    "id, year, quarter, title, metric_label, start_value, current_value, target_value, perceived_progress, status, key_results, weekly_tracking, reality_worked, reality_to_improve, reality_motivation, created_at, updated_at",
    "year, quarter, start_value, current_value, target_value, perceived_progress",
    "year, quarter, created_at",
  ),
  backupTable("workoutRoutines", "workout_routines", "workout", "id, name, color, position, created_at", "position", "position, created_at"),
  backupTable(
    "workoutRoutineExercises",
    "workout_routine_exercises",
    "workout",
    "id, routine_id, catalog_key, exercise_title, position, created_at",
    "position",
    "routine_id, position, created_at",
  ),
  backupTable(
    "workoutRoutineSets",
    "workout_routine_sets",
    "workout",
    "id, routine_exercise_id, set_index, target_reps, target_weight_kg, target_duration_seconds, rest_seconds, created_at",
    "set_index, target_reps, target_weight_kg, target_duration_seconds, rest_seconds",
    "routine_exercise_id, set_index, created_at",
  ),
  backupTable(
    "workoutSessions",
    "workout_sessions",
    "workout",
    "id, source, external_id, title, performed_on, started_at, ended_at, duration_seconds, notes, ignored, routine_id, raw_payload, created_at, updated_at",
    "duration_seconds, ignored",
    "COALESCE(performed_on, substr(created_at, 1, 10)), created_at",
  ),
  backupTable(
    "workoutExercises",
    "workout_exercises",
    "workout",
    "id, workout_id, exercise_title, exercise_template_id, notes, position, created_at",
    "position",
    "workout_id, position, created_at",
  ),
  backupTable(
    "workoutExerciseCatalog",
    "workout_exercise_catalog",
    "workout",
    "catalog_key, exercise_title, exercise_template_id, muscles, equipment, updated_at",
    "",
    "exercise_title COLLATE NOCASE",
    "catalog_key",
  ),
  backupTable(
    "workoutSetEntries",
    "workout_set_entries",
    "workout",
    "id, workout_exercise_id, set_index, reps, weight_kg, distance_meters, duration_seconds, set_type, raw_payload, created_at",
    "set_index, reps, weight_kg, distance_meters, duration_seconds",
    "workout_exercise_id, set_index, created_at",
  ),
  backupTable("workoutSyncStates", "workout_sync_state", "workout", "source_key, last_sync_ts, cursor", "", "source_key", "source_key"),
  backupTable(
    "nutritionFoods",
    "nutrition_foods",
    "nutrition",
    "id, name, brand, barcode, category, kcal_per_100g, carbs_per_100g, protein_per_100g, fats_per_100g, sugars_per_100g, salt_per_100g, default_grams, created_at, updated_at",
    "kcal_per_100g, carbs_per_100g, protein_per_100g, fats_per_100g, sugars_per_100g, salt_per_100g, default_grams",
    "name COLLATE NOCASE",
  ),
  backupTable("nutritionMealEntries", "nutrition_meal_entries", "nutrition", "id, date, meal_type, food_id, grams, created_at, updated_at", "grams", "date, created_at"),
  backupTable(
    "nutritionPlannerEntries",
    "nutrition_planner_entries",
    "nutrition",
    "id, weekday, meal_slot, food_id, grams, position, created_at, updated_at",
    "weekday, grams, position",
    "weekday, meal_slot, position, created_at",
  ),
  backupTable(
    "recipes",
    "recipes",
    "recipes",
    "id, name, description, base_servings, prep_minutes, cook_minutes, meal_category, tags, kcal_total, protein_g, carbs_g, fats_g, notes, created_at, updated_at",
    "base_servings, prep_minutes, cook_minutes, kcal_total, protein_g, carbs_g, fats_g",
    "name COLLATE NOCASE",
  ),
  backupTable(
    "recipeIngredients",
    "recipe_ingredients",
    "recipes",
    "id, recipe_id, position, name, quantity, unit, category, optional, notes",
    "position, quantity, optional",
    "recipe_id, position",
  ),
  backupTable("recipeSteps", "recipe_steps", "recipes", "id, recipe_id, position, text, timer_seconds", "position, timer_seconds", "recipe_id, position"),
  backupTable("recipeImages", "recipe_images", "recipes", "id, recipe_id, image_data_url, created_at, updated_at", "", "recipe_id, created_at"),
];

export const BACKUP_TABLE_BY_KEY: ReadonlyMap<string, BackupTable> = new Map(BACKUP_TABLES.map((table) => [table.key, table]));

/** Key columns compared without regard to ASCII case (their column is COLLATE NOCASE). */
export const CASE_FOLDED_KEYS: ReadonlySet<string> = new Set(["tracker_workout_activities"]);

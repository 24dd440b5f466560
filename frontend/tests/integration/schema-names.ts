// The tables and indexes that the schema routine must leave in every profile.
export const SCHEMA_TABLES = [
  "projects", "board_columns", "tasks", "task_checklist_items",
  "tracker_entries", "tracker_sport_entries", "tracker_symptom_entries", "tracker_sleep_entries",
  "measurement_entries", "tracker_workout_activities", "tracker_images", "tracker_image_tags",
  "tracker_habit_preferences", "tracker_deleted_default_habits",
  "time_durnix_activities", "time_durnix_blocks",
  "subscription_category_preferences", "subscriptions",
  "file_devices", "file_folders", "file_backups",
  "wallet_accounts", "wallet_categories", "wallet_credit_cards", "wallet_credit_card_statements",
  "wallet_tax_records", "wallet_transactions", "wallet_investments", "wallet_investment_snapshots",
  "wallet_forecast_entries",
  "wardrobe_items", "outfits", "outfit_items", "reading_items", "quarter_goals",
  "workout_routines", "workout_sessions", "workout_exercises", "workout_exercise_catalog",
  "workout_set_entries", "workout_routine_exercises", "workout_routine_sets", "workout_sync_state",
  "app_settings",
  "nutrition_foods", "nutrition_meal_entries", "nutrition_planner_entries", "nutrition_food_favorites",
  "recipes", "recipe_ingredients", "recipe_steps", "recipe_images",
  "sync_deletions", "sync_history", "sync_changes", "sync_state",
];

export const SCHEMA_INDEXES = [
  "idx_projects_parent", "idx_checklist_task",
  "idx_tracker_sport_entries_date", "idx_tracker_symptom_entries_date", "idx_tracker_sleep_entries_date",
  "idx_time_durnix_blocks_date", "idx_time_durnix_blocks_activity",
  "idx_wallet_credit_card_statements_card", "idx_wallet_credit_card_statements_due",
  "idx_wallet_tax_records_updated_at", "idx_wallet_transactions_date", "idx_wallet_transactions_account",
  "idx_wallet_investment_snapshots_investment", "idx_wallet_investment_snapshots_month",
  "idx_wallet_forecast_entries_account", "idx_wallet_forecast_entries_start",
  "idx_quarter_goals_year_quarter",
  "idx_recipe_ingredients_recipe", "idx_recipe_steps_recipe", "idx_recipe_images_recipe",
  "idx_workout_routines_position", "idx_workout_sessions_performed_on", "idx_workout_exercise_catalog_title",
  "idx_workout_sessions_routine", "idx_workout_sessions_source_external", "idx_workout_exercises_workout",
  "idx_workout_set_entries_exercise",
  "idx_nutrition_foods_name", "idx_nutrition_foods_barcode", "idx_tracker_images_date", "idx_tracker_images_tag",
  "idx_nutrition_meal_entries_date", "idx_nutrition_planner_entries_slot",
  "idx_sync_deletions_unique", "idx_sync_changes_row",
];

export const HOST_TABLES = ["projects", "board_columns", "tasks", "task_checklist_items", "ai_sessions", "ai_messages", "exercises"];

export const HOST_INDEXES = [
  "idx_board_columns_project", "idx_tasks_project", "idx_tasks_column", "idx_checklist_task",
  "idx_projects_parent", "idx_ai_messages_session", "idx_ai_sessions_scope",
];

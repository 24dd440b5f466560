import type { SqlDatabase } from "../../../host";
import { addMissingColumns, runStatements } from "../columns";

const BEFORE_CATALOG_COLUMNS = [
  `CREATE TABLE IF NOT EXISTS workout_routines (
  id TEXT PRIMARY KEY NOT NULL,
  name TEXT NOT NULL,
  color TEXT NOT NULL DEFAULT '#4fd37b',
  position INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL
)`,
  `CREATE TABLE IF NOT EXISTS workout_sessions (
  id TEXT PRIMARY KEY NOT NULL,
  source TEXT NOT NULL,
  external_id TEXT DEFAULT NULL,
  title TEXT NOT NULL,
  performed_on TEXT DEFAULT NULL,
  started_at TEXT DEFAULT NULL,
  ended_at TEXT DEFAULT NULL,
  duration_seconds INTEGER DEFAULT NULL,
  notes TEXT NOT NULL DEFAULT '',
  ignored INTEGER NOT NULL DEFAULT 0,
  routine_id TEXT DEFAULT NULL,
  raw_payload TEXT DEFAULT NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (routine_id) REFERENCES workout_routines(id) ON DELETE SET NULL
)`,
  `CREATE TABLE IF NOT EXISTS workout_exercises (
  id TEXT PRIMARY KEY NOT NULL,
  workout_id TEXT NOT NULL,
  exercise_title TEXT NOT NULL,
  exercise_template_id TEXT DEFAULT NULL,
  notes TEXT NOT NULL DEFAULT '',
  position INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL,
  FOREIGN KEY (workout_id) REFERENCES workout_sessions(id) ON DELETE CASCADE
)`,
  `CREATE TABLE IF NOT EXISTS workout_exercise_catalog (
  catalog_key TEXT PRIMARY KEY NOT NULL,
  exercise_title TEXT NOT NULL,
  exercise_template_id TEXT DEFAULT NULL,
  muscles TEXT NOT NULL DEFAULT '[]',
  equipment TEXT NOT NULL DEFAULT '[]',
  updated_at TEXT NOT NULL
)`,
  `CREATE TABLE IF NOT EXISTS workout_set_entries (
  id TEXT PRIMARY KEY NOT NULL,
  workout_exercise_id TEXT NOT NULL,
  set_index INTEGER NOT NULL DEFAULT 0,
  reps INTEGER DEFAULT NULL,
  weight_kg REAL DEFAULT NULL,
  distance_meters REAL DEFAULT NULL,
  duration_seconds INTEGER DEFAULT NULL,
  set_type TEXT DEFAULT NULL,
  raw_payload TEXT DEFAULT NULL,
  created_at TEXT NOT NULL,
  FOREIGN KEY (workout_exercise_id) REFERENCES workout_exercises(id) ON DELETE CASCADE
)`,
];

const CATALOG_COLUMNS = [
  { name: "exercise_type", definition: "TEXT NOT NULL DEFAULT 'weight_reps'" },
  ...["name_it", "name_en", "description_it", "description_en", "instructions_it", "instructions_en", "primary_muscle"].map(
    (name) => ({ name, definition: "TEXT NOT NULL DEFAULT ''" }),
  ),
  { name: "secondary_muscles", definition: "TEXT NOT NULL DEFAULT '[]'" },
  { name: "image_urls", definition: "TEXT NOT NULL DEFAULT '[]'" },
  { name: "is_default", definition: "INTEGER NOT NULL DEFAULT 0" },
];

const AFTER_CATALOG_COLUMNS = [
  `CREATE TABLE IF NOT EXISTS workout_routine_exercises (
  id TEXT PRIMARY KEY NOT NULL,
  routine_id TEXT NOT NULL REFERENCES workout_routines(id) ON DELETE CASCADE,
  catalog_key TEXT NOT NULL,
  exercise_title TEXT NOT NULL DEFAULT '',
  position INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL
)`,
  `CREATE TABLE IF NOT EXISTS workout_routine_sets (
  id TEXT PRIMARY KEY NOT NULL,
  routine_exercise_id TEXT NOT NULL REFERENCES workout_routine_exercises(id) ON DELETE CASCADE,
  set_index INTEGER NOT NULL DEFAULT 0,
  target_reps INTEGER DEFAULT NULL,
  target_weight_kg REAL DEFAULT NULL,
  target_duration_seconds INTEGER DEFAULT NULL,
  rest_seconds INTEGER NOT NULL DEFAULT 90,
  created_at TEXT NOT NULL
)`,
  `CREATE TABLE IF NOT EXISTS workout_sync_state (
  source_key TEXT PRIMARY KEY NOT NULL,
  last_sync_ts TEXT DEFAULT NULL,
  cursor TEXT DEFAULT NULL
)`,
];

export const WORKOUT_INDEXES = [
  "CREATE INDEX IF NOT EXISTS idx_workout_routines_position ON workout_routines(position, created_at)",
  "CREATE INDEX IF NOT EXISTS idx_workout_sessions_performed_on ON workout_sessions(performed_on, created_at)",
  "CREATE INDEX IF NOT EXISTS idx_workout_exercise_catalog_title ON workout_exercise_catalog(exercise_title)",
  "CREATE INDEX IF NOT EXISTS idx_workout_sessions_routine ON workout_sessions(routine_id, performed_on, created_at)",
  "CREATE UNIQUE INDEX IF NOT EXISTS idx_workout_sessions_source_external ON workout_sessions(source, external_id) WHERE external_id IS NOT NULL",
  "CREATE INDEX IF NOT EXISTS idx_workout_exercises_workout ON workout_exercises(workout_id, position, created_at)",
  "CREATE INDEX IF NOT EXISTS idx_workout_set_entries_exercise ON workout_set_entries(workout_exercise_id, set_index, created_at)",
];

export async function createWorkoutTables(database: SqlDatabase): Promise<void> {
  await runStatements(database, BEFORE_CATALOG_COLUMNS);
  await addMissingColumns(database, "workout_exercise_catalog", CATALOG_COLUMNS);
  await runStatements(database, AFTER_CATALOG_COLUMNS);
}

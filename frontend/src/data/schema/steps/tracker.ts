import type { SqlDatabase } from "../../../host";
import { nowIso } from "../../clock";
import { addMissingColumns, runStatements, tableIsEmpty } from "../columns";
import { seedHabitPreferences, seedImageTags, seedWorkoutActivities } from "../seeds/tracker-seeds";

const CREATE_ENTRIES = `CREATE TABLE IF NOT EXISTS tracker_entries (
  date TEXT PRIMARY KEY NOT NULL,
  weight_kg REAL,
  did_workout INTEGER NOT NULL DEFAULT 0,
  workout_type TEXT,
  workout_minutes INTEGER,
  steps_over_8000 INTEGER NOT NULL DEFAULT 0,
  read_book INTEGER NOT NULL DEFAULT 0,
  skincare INTEGER NOT NULL DEFAULT 0,
  meditation INTEGER NOT NULL DEFAULT 0,
  creatine INTEGER NOT NULL DEFAULT 0,
  supplements INTEGER NOT NULL DEFAULT 0,
  avoided_reels INTEGER NOT NULL DEFAULT 0,
  custom_habits TEXT NOT NULL DEFAULT '{}',
  kcal_total INTEGER,
  protein_g REAL,
  carbs_g REAL,
  sugars_g REAL,
  fats_g REAL,
  notes TEXT NOT NULL DEFAULT '',
  updated_at TEXT NOT NULL
)`;

const DAY_TABLES = [
  `CREATE TABLE IF NOT EXISTS tracker_sport_entries (
  id TEXT PRIMARY KEY NOT NULL,
  date TEXT NOT NULL,
  activity_type TEXT NOT NULL DEFAULT '',
  minutes INTEGER,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`,
  "CREATE INDEX IF NOT EXISTS idx_tracker_sport_entries_date ON tracker_sport_entries(date, created_at)",
  `CREATE TABLE IF NOT EXISTS tracker_symptom_entries (
  id TEXT PRIMARY KEY NOT NULL,
  date TEXT NOT NULL,
  slot INTEGER NOT NULL CHECK(slot >= 0 AND slot < 3),
  symptom_key TEXT NOT NULL,
  intensity INTEGER NOT NULL DEFAULT 1 CHECK(intensity >= 1 AND intensity <= 5),
  note TEXT NOT NULL DEFAULT '',
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  UNIQUE(date, slot)
)`,
  "CREATE INDEX IF NOT EXISTS idx_tracker_symptom_entries_date ON tracker_symptom_entries(date, slot)",
  `CREATE TABLE IF NOT EXISTS tracker_sleep_entries (
  id TEXT PRIMARY KEY NOT NULL,
  date TEXT NOT NULL UNIQUE,
  bedtime_minutes INTEGER CHECK(bedtime_minutes IS NULL OR (bedtime_minutes >= 0 AND bedtime_minutes < 1440)),
  wake_minutes INTEGER CHECK(wake_minutes IS NULL OR (wake_minutes >= 0 AND wake_minutes < 1440)),
  duration_minutes INTEGER CHECK(duration_minutes IS NULL OR (duration_minutes >= 1 AND duration_minutes <= 1440)),
  quality INTEGER CHECK(quality IS NULL OR (quality >= 1 AND quality <= 5)),
  note TEXT NOT NULL DEFAULT '',
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`,
  "CREATE INDEX IF NOT EXISTS idx_tracker_sleep_entries_date ON tracker_sleep_entries(date)",
  `CREATE TABLE IF NOT EXISTS measurement_entries (
  date TEXT PRIMARY KEY NOT NULL,
  bicep_left REAL,
  bicep_right REAL,
  forearm_left REAL,
  forearm_right REAL,
  chest REAL,
  waist REAL,
  hips REAL,
  quadriceps_left REAL,
  quadriceps_right REAL,
  calf_left REAL,
  calf_right REAL,
  updated_at TEXT NOT NULL
)`,
];

const CREATE_WORKOUT_ACTIVITIES = `CREATE TABLE IF NOT EXISTS tracker_workout_activities (
  id TEXT PRIMARY KEY NOT NULL,
  name TEXT NOT NULL COLLATE NOCASE UNIQUE,
  position INTEGER NOT NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT DEFAULT NULL
)`;

const CREATE_IMAGES = `CREATE TABLE IF NOT EXISTS tracker_images (
  id TEXT PRIMARY KEY NOT NULL,
  date TEXT NOT NULL,
  image_data_url TEXT NOT NULL,
  tag_id TEXT DEFAULT NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`;

const CREATE_IMAGE_TAGS = `CREATE TABLE IF NOT EXISTS tracker_image_tags (
  id TEXT PRIMARY KEY NOT NULL,
  name TEXT NOT NULL COLLATE NOCASE UNIQUE,
  color TEXT NOT NULL,
  position INTEGER NOT NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`;

const CREATE_HABIT_PREFERENCES = `CREATE TABLE IF NOT EXISTS tracker_habit_preferences (
  habit_key TEXT PRIMARY KEY NOT NULL,
  label TEXT NOT NULL,
  color TEXT NOT NULL DEFAULT '#5f72ff',
  hidden INTEGER NOT NULL DEFAULT 0,
  position INTEGER NOT NULL,
  updated_at TEXT DEFAULT NULL
)`;

const CREATE_DELETED_HABITS = `CREATE TABLE IF NOT EXISTS tracker_deleted_default_habits (
  habit_key TEXT PRIMARY KEY NOT NULL,
  deleted_at TEXT NOT NULL
)`;

export async function createTrackerTables(database: SqlDatabase): Promise<void> {
  await database.execute(CREATE_ENTRIES);
  await addMissingColumns(database, "tracker_entries", [
    { name: "creatine", definition: "INTEGER NOT NULL DEFAULT 0" },
    { name: "custom_habits", definition: "TEXT NOT NULL DEFAULT '{}'" },
  ]);
  await runStatements(database, DAY_TABLES);
  await database.execute(CREATE_WORKOUT_ACTIVITIES);
  await addMissingColumns(database, "tracker_workout_activities", [
    {
      name: "updated_at",
      definition: "TEXT DEFAULT NULL",
      repair: (db) =>
        db.execute("UPDATE tracker_workout_activities SET updated_at = COALESCE(created_at, $1) WHERE updated_at IS NULL", [nowIso()]),
    },
  ]);
  await database.execute(CREATE_IMAGES);
  await addMissingColumns(database, "tracker_images", [{ name: "tag_id", definition: "TEXT DEFAULT NULL" }]);
  await database.execute(CREATE_IMAGE_TAGS);
  if (await tableIsEmpty(database, "tracker_image_tags")) await seedImageTags(database);
  if (await tableIsEmpty(database, "tracker_workout_activities")) await seedWorkoutActivities(database);
  await database.execute(CREATE_HABIT_PREFERENCES);
  await database.execute(CREATE_DELETED_HABITS);
  await addMissingColumns(database, "tracker_habit_preferences", [
    {
      name: "updated_at",
      definition: "TEXT DEFAULT NULL",
      repair: (db) => db.execute("UPDATE tracker_habit_preferences SET updated_at = $1 WHERE updated_at IS NULL", [nowIso()]),
    },
  ]);
  await seedHabitPreferences(database);
}

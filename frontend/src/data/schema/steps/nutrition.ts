import type { SqlDatabase } from "../../../host";
import { addMissingColumns, runStatements, tableIsEmpty } from "../columns";
import { seedRecipes } from "../seeds/recipe-seeds";

const CREATE_FOODS = `CREATE TABLE IF NOT EXISTS nutrition_foods (
  id TEXT PRIMARY KEY NOT NULL,
  name TEXT NOT NULL,
  brand TEXT DEFAULT NULL,
  barcode TEXT DEFAULT NULL,
  category TEXT NOT NULL DEFAULT 'Ricetta',
  kcal_per_100g REAL NOT NULL DEFAULT 0,
  carbs_per_100g REAL NOT NULL DEFAULT 0,
  protein_per_100g REAL NOT NULL DEFAULT 0,
  fats_per_100g REAL NOT NULL DEFAULT 0,
  sugars_per_100g REAL DEFAULT NULL,
  salt_per_100g REAL DEFAULT NULL,
  default_grams REAL NOT NULL DEFAULT 100,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`;

const AFTER_FOODS = [
  `CREATE TABLE IF NOT EXISTS nutrition_meal_entries (
  id TEXT PRIMARY KEY NOT NULL,
  date TEXT NOT NULL,
  meal_type TEXT NOT NULL,
  food_id TEXT NOT NULL,
  grams REAL NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (food_id) REFERENCES nutrition_foods(id) ON DELETE CASCADE
)`,
  `CREATE TABLE IF NOT EXISTS nutrition_planner_entries (
  id TEXT PRIMARY KEY NOT NULL,
  weekday INTEGER NOT NULL,
  meal_slot TEXT NOT NULL,
  food_id TEXT NOT NULL,
  grams REAL NOT NULL DEFAULT 0,
  position INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (food_id) REFERENCES nutrition_foods(id) ON DELETE CASCADE
)`,
  `CREATE TABLE IF NOT EXISTS nutrition_food_favorites (
  food_id TEXT PRIMARY KEY NOT NULL,
  created_at TEXT NOT NULL
)`,
  `CREATE TABLE IF NOT EXISTS recipes (
  id TEXT PRIMARY KEY NOT NULL,
  name TEXT NOT NULL,
  description TEXT NOT NULL DEFAULT '',
  base_servings INTEGER NOT NULL DEFAULT 1,
  prep_minutes INTEGER DEFAULT NULL,
  cook_minutes INTEGER DEFAULT NULL,
  meal_category TEXT NOT NULL DEFAULT 'lunch',
  tags TEXT NOT NULL DEFAULT '[]',
  kcal_total REAL NOT NULL DEFAULT 0,
  protein_g REAL NOT NULL DEFAULT 0,
  carbs_g REAL NOT NULL DEFAULT 0,
  fats_g REAL NOT NULL DEFAULT 0,
  notes TEXT NOT NULL DEFAULT '',
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`,
  `CREATE TABLE IF NOT EXISTS recipe_ingredients (
  id TEXT PRIMARY KEY NOT NULL,
  recipe_id TEXT NOT NULL,
  position INTEGER NOT NULL DEFAULT 0,
  name TEXT NOT NULL,
  quantity REAL NOT NULL DEFAULT 0,
  unit TEXT NOT NULL DEFAULT 'g',
  category TEXT NOT NULL DEFAULT '',
  optional INTEGER NOT NULL DEFAULT 0,
  notes TEXT NOT NULL DEFAULT '',
  FOREIGN KEY (recipe_id) REFERENCES recipes(id) ON DELETE CASCADE
)`,
  `CREATE TABLE IF NOT EXISTS recipe_steps (
  id TEXT PRIMARY KEY NOT NULL,
  recipe_id TEXT NOT NULL,
  position INTEGER NOT NULL DEFAULT 0,
  text TEXT NOT NULL,
  timer_seconds INTEGER DEFAULT NULL,
  FOREIGN KEY (recipe_id) REFERENCES recipes(id) ON DELETE CASCADE
)`,
  `CREATE TABLE IF NOT EXISTS recipe_images (
  id TEXT PRIMARY KEY NOT NULL,
  recipe_id TEXT NOT NULL,
  image_data_url TEXT NOT NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (recipe_id) REFERENCES recipes(id) ON DELETE CASCADE
)`,
  "CREATE INDEX IF NOT EXISTS idx_recipe_ingredients_recipe ON recipe_ingredients(recipe_id, position)",
  "CREATE INDEX IF NOT EXISTS idx_recipe_steps_recipe ON recipe_steps(recipe_id, position)",
  "CREATE INDEX IF NOT EXISTS idx_recipe_images_recipe ON recipe_images(recipe_id, created_at)",
];

export async function createNutritionTables(database: SqlDatabase): Promise<void> {
  await database.execute(CREATE_FOODS);
  await addMissingColumns(database, "nutrition_foods", [
    { name: "category", definition: "TEXT NOT NULL DEFAULT 'Ricetta'" },
    { name: "brand", definition: "TEXT DEFAULT NULL" },
    { name: "barcode", definition: "TEXT DEFAULT NULL" },
  ]);
  await runStatements(database, AFTER_FOODS);
  if (await tableIsEmpty(database, "recipes")) await seedRecipes(database);
}

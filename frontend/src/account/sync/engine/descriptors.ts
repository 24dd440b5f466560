// The synchronised tables of each module: key column, change time and the SQL that selects
// the rows to push (delta expression, cut-off date expression, row filter).
import { SYNC_MODULES, type SyncModuleId } from "../../../shell/syncRequests";

export interface SyncTable {
  table: string;
  key: string;
  /** The row's change-time column; null when the table has none. */
  updatedAt: string | null;
  /** SQL for the change time of a row; by default the change-time column. */
  delta: string | null;
  /** SQL for the date that limits a row to the sync window; null when not limited. */
  cutoff: string | null;
  /** SQL condition a row must meet to be pushed. */
  filter: string | null;
}

export interface SyncModuleDescriptor {
  label: string;
  description: string;
  tables: readonly SyncTable[];
}

interface TableSpec {
  key?: string;
  updatedAt?: string | null;
  delta?: string;
  cutoff?: string;
  filter?: string;
}

function table(name: string, spec: TableSpec = {}): SyncTable {
  const updatedAt = spec.updatedAt === undefined ? "updated_at" : spec.updatedAt;
  return { table: name, key: spec.key ?? "id", updatedAt, delta: spec.delta ?? updatedAt, cutoff: spec.cutoff ?? null, filter: spec.filter ?? null };
}

const ARCHIVE = "'Archiviato'";
const sessionDate = (alias: string) => `COALESCE(NULLIF(${alias}.performed_on, ''), substr(${alias}.created_at, 1, 10))`;

const SUBSCRIPTION_TABLES = [table("subscriptions"), table("subscription_category_preferences", { key: "category_key" })];

export const SYNC_MODULE_TABLES: Readonly<Record<SyncModuleId, SyncModuleDescriptor>> = {
  kanban: {
    label: "Bacheca",
    description: "Progetti, colonne e attività",
    tables: [
      // A workspace's change time (its creation time alone never moved on a rename).
      table("projects"),
      table("board_columns"),
      table("tasks", { filter: `NOT EXISTS (SELECT 1 FROM board_columns c WHERE c.id = tasks.column_id AND c.name = ${ARCHIVE})` }),
      table("task_checklist_items", {
        filter: `NOT EXISTS (SELECT 1 FROM tasks t JOIN board_columns c ON c.id = t.column_id WHERE t.id = task_checklist_items.task_id AND c.name = ${ARCHIVE})`,
      }),
    ],
  },
  subscriptions: { label: "Abbonamenti", description: "Abbonamenti e categorie", tables: SUBSCRIPTION_TABLES },
  tracker: {
    label: "Tracker",
    description: "Voci giornaliere e abitudini (senza foto)",
    tables: [
      table("tracker_entries", { key: "date", cutoff: "date" }),
      table("tracker_sport_entries", { cutoff: "date" }),
      table("tracker_symptom_entries", { cutoff: "date" }),
      table("tracker_sleep_entries", { cutoff: "date" }),
      table("tracker_habit_preferences", { key: "habit_key" }),
      table("tracker_workout_activities"),
      table("time_durnix_activities"),
      table("time_durnix_blocks", { cutoff: "date" }),
    ],
  },
  measurements: { label: "Misurazioni", description: "Misurazioni corporee", tables: [table("measurement_entries", { key: "date" })] },
  reading: { label: "Lettura", description: "Lista libri", tables: [table("reading_items")] },
  goals: {
    label: "Obiettivi",
    description: "Obiettivi trimestrali",
    tables: [
      table("quarter_goals", {
        cutoff: "quarter_goals.year || '-' || CASE quarter_goals.quarter WHEN 1 THEN '03-31' WHEN 2 THEN '06-30' WHEN 3 THEN '09-30' ELSE '12-31' END",
      }),
    ],
  },
  wallet: {
    label: "Portafoglio",
    description: "Conti, categorie, transazioni, investimenti e abbonamenti collegati",
    tables: [
      table("wallet_accounts", { filter: "wallet_accounts.id NOT IN ('__wallet-investments-account', '__investments__')" }),
      table("wallet_categories"),
      table("wallet_transactions"),
      table("wallet_tax_records"),
      table("wallet_credit_cards", { key: "account_id" }),
      table("wallet_credit_card_statements"),
      table("wallet_investments"),
      table("wallet_investment_snapshots"),
      table("wallet_forecast_entries"),
      ...SUBSCRIPTION_TABLES,
    ],
  },
  wardrobe: {
    label: "Guardaroba",
    description: "Capi e outfit (senza foto)",
    tables: [
      table("wardrobe_items"),
      table("outfits"),
      table("outfit_items", { updatedAt: null, delta: "(SELECT o.updated_at FROM outfits o WHERE o.id = outfit_items.outfit_id)" }),
    ],
  },
  workout: {
    label: "Allenamento",
    description: "Sessioni, esercizi e routine",
    tables: [
      table("workout_routines", { updatedAt: "created_at" }),
      table("workout_routine_exercises", { updatedAt: "created_at" }),
      table("workout_routine_sets", { updatedAt: "created_at" }),
      table("workout_sessions", { cutoff: sessionDate("workout_sessions") }),
      table("workout_exercises", {
        updatedAt: "created_at",
        cutoff: `(SELECT ${sessionDate("s")} FROM workout_sessions s WHERE s.id = workout_exercises.workout_id)`,
      }),
      table("workout_set_entries", {
        updatedAt: "created_at",
        cutoff: `(SELECT ${sessionDate("s")} FROM workout_exercises e JOIN workout_sessions s ON s.id = e.workout_id WHERE e.id = workout_set_entries.workout_exercise_id)`,
      }),
      table("workout_exercise_catalog", { key: "catalog_key", filter: "substr(workout_exercise_catalog.catalog_key, 1, 5) = 'name:'" }),
    ],
  },
  nutrition: {
    label: "Nutrizione",
    description: "Alimenti, pasti e piano settimanale",
    tables: [table("nutrition_foods"), table("nutrition_meal_entries", { cutoff: "date" }), table("nutrition_planner_entries")],
  },
  recipes: {
    label: "Ricette",
    description: "Ricette, ingredienti e passaggi",
    tables: [
      table("recipes"),
      table("recipe_ingredients", { updatedAt: null, delta: "(SELECT r.updated_at FROM recipes r WHERE r.id = recipe_ingredients.recipe_id)" }),
      table("recipe_steps", { updatedAt: null, delta: "(SELECT r.updated_at FROM recipes r WHERE r.id = recipe_steps.recipe_id)" }),
    ],
  },
};

export const CATALOG_TABLE = "workout_exercise_catalog";
export const isOwnCatalogKey = (key: unknown) => typeof key === "string" && key.startsWith("name:");

/** The first module in `modules` whose tables include `table`. */
export function moduleOfTable(table: string, modules: readonly SyncModuleId[] = SYNC_MODULES): SyncModuleId | null {
  return modules.find((module) => SYNC_MODULE_TABLES[module].tables.some((entry) => entry.table === table)) ?? null;
}

/** The descriptor of `table` among the tables of `modules`. */
export function tableDescriptor(table: string, modules: readonly SyncModuleId[] = SYNC_MODULES): SyncTable | null {
  for (const module of modules) {
    const found = SYNC_MODULE_TABLES[module].tables.find((entry) => entry.table === table);
    if (found) return found;
  }
  return null;
}

/** Every table of `modules`, each once, in module order. */
export function tablesOf(modules: readonly SyncModuleId[]): SyncTable[] {
  const seen = new Set<string>();
  return modules.flatMap((module) => SYNC_MODULE_TABLES[module].tables.filter((entry) => !seen.has(entry.table) && seen.add(entry.table)));
}

// Recording of sync requests made by local changes. Flushing them belongs to the sync engine.
import { readStoredJson, readStoredText, removeStored, writeStoredText } from "./storage";

export const SYNC_MODULES = [
  "kanban",
  "subscriptions",
  "tracker",
  "measurements",
  "reading",
  "goals",
  "wallet",
  "wardrobe",
  "workout",
  "nutrition",
  "recipes",
] as const;

export type SyncModuleId = (typeof SYNC_MODULES)[number];

export const SYNC_UPDATE_REQUESTED_AT_KEY = "kelvara.sync-update-requested-at";
export const SYNC_MODULE_PREFS_KEY = "kelvara.sync.modulePrefs";
export const SYNC_TWO_FACTOR_PAUSED_KEY = "kelvara.sync.twoFactorVerifyAutoPaused";
/** "true" once this device has been activated for sync. */
export const SYNC_DEVICE_ACTIVATED_KEY = "kelvara.sync.deviceActivated";

/** The tables each module synchronises (several modules may share a table). */
export const SYNC_MODULE_TABLE_NAMES: Readonly<Record<SyncModuleId, readonly string[]>> = {
  kanban: ["projects", "board_columns", "tasks", "task_checklist_items"],
  subscriptions: ["subscriptions", "subscription_category_preferences"],
  tracker: [
    "tracker_entries",
    "tracker_sport_entries",
    "tracker_symptom_entries",
    "tracker_sleep_entries",
    "tracker_habit_preferences",
    "tracker_workout_activities",
    "time_durnix_activities",
    "time_durnix_blocks",
  ],
  measurements: ["measurement_entries"],
  reading: ["reading_items"],
  goals: ["quarter_goals"],
  wallet: [
    "wallet_accounts",
    "wallet_categories",
    "wallet_transactions",
    "wallet_tax_records",
    "wallet_credit_cards",
    "wallet_credit_card_statements",
    "wallet_investments",
    "wallet_investment_snapshots",
    "wallet_forecast_entries",
    "subscriptions",
    "subscription_category_preferences",
  ],
  wardrobe: ["wardrobe_items", "outfits", "outfit_items"],
  workout: [
    "workout_routines",
    "workout_routine_exercises",
    "workout_routine_sets",
    "workout_sessions",
    "workout_exercises",
    "workout_set_entries",
    "workout_exercise_catalog",
  ],
  nutrition: ["nutrition_foods", "nutrition_meal_entries", "nutrition_planner_entries"],
  recipes: ["recipes", "recipe_ingredients", "recipe_steps"],
};

export type SyncModuleSwitches = Record<SyncModuleId, boolean>;

/** Every module off unless stored exactly true; unreadable content gives all off. */
export function loadEnabledModules(): SyncModuleSwitches {
  const stored = readStoredJson(SYNC_MODULE_PREFS_KEY);
  const record = stored !== null && typeof stored === "object" ? (stored as Record<string, unknown>) : {};
  const switches = {} as SyncModuleSwitches;
  for (const id of SYNC_MODULES) switches[id] = record[id] === true;
  return switches;
}

function isSyncPausedForTwoFactor(): boolean {
  return readStoredText(SYNC_TWO_FACTOR_PAUSED_KEY) === "true";
}

/** A change of this module travels when it, or a switched-on module sharing one of its tables, is on. */
function changeTravels(module: SyncModuleId, switches: SyncModuleSwitches): boolean {
  if (switches[module]) return true;
  const tables = SYNC_MODULE_TABLE_NAMES[module];
  return SYNC_MODULES.some(
    (other) => switches[other] && SYNC_MODULE_TABLE_NAMES[other].some((table) => tables.includes(table)),
  );
}

type RequestListener = () => void;
const listeners = new Set<RequestListener>();

/** Registers a listener told of every recorded request; returns its removal. */
export function onSyncUpdateRequested(listener: RequestListener): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/**
 * Called after every local write of a module (without a module when the switches change):
 * records that a sync is wanted, unless the module does not travel or sync is paused.
 */
export function markSyncUpdateRequested(module?: SyncModuleId): void {
  if (module !== undefined && !changeTravels(module, loadEnabledModules())) return;
  if (isSyncPausedForTwoFactor()) return;
  writeStoredText(SYNC_UPDATE_REQUESTED_AT_KEY, new Date().toISOString());
  for (const listener of listeners) listener();
}

export function isSyncUpdateRequested(): boolean {
  return readStoredText(SYNC_UPDATE_REQUESTED_AT_KEY) !== null;
}

export function clearSyncUpdateRequest(): void {
  removeStored(SYNC_UPDATE_REQUESTED_AT_KEY);
}

/** Clears a request made at or before `time`; a later one stays for the next run. */
export function clearSyncUpdateRequestUpTo(time: string): boolean {
  const requested = readStoredText(SYNC_UPDATE_REQUESTED_AT_KEY);
  if (requested !== null && requested > time) return false;
  removeStored(SYNC_UPDATE_REQUESTED_AT_KEY);
  return true;
}

/** The window event a pull raises with the modules whose rows it changed. */
export const SYNC_APPLIED_EVENT = "kelvara:sync-applied";

// What an imported row writes: the file's fields with the per-table defaults and
// normalisations, and the INSERT and upsert statements that write them.
import type { SqlValue } from "../host";
import { BACKUP_TYPES, DEVICE_TYPES } from "../files";
import { parseCustomHabits, serializeCustomHabits } from "../tracker";
import { INVESTMENT_CURRENCIES, INVESTMENT_TYPES } from "../wallet";
import type { BackupRow } from "../data/backupSections";
import type { BackupTable } from "./tables";

type Rule = (row: BackupRow, now: string) => unknown;

const oneOf = (allowed: readonly string[], fallback: string) => (value: unknown) =>
  typeof value === "string" && allowed.includes(value) ? value : fallback;
const orDefault = (column: string, fallback: unknown): Rule => (row) => row[column] ?? fallback;

const AUTOMATIC_SPELLINGS = ["automatico", "sincronizzazione", "Time Machine", "script"];
function backupMethod(value: unknown): string {
  if (value === "Manuale" || value === "Automatico") return value;
  return typeof value === "string" && AUTOMATIC_SPELLINGS.includes(value) ? "Automatico" : "Manuale";
}

/** Per table: the columns whose written value is not simply the file's field (null when missing). */
const RULES: Readonly<Record<string, Readonly<Record<string, Rule>>>> = {
  projects: { show_in_all_workspaces: orDefault("show_in_all_workspaces", 1) },
  board_columns: { updated_at: (_row, now) => now },
  tasks: { updated_at: (row) => row.updated_at ?? row.created_at },
  task_checklist_items: { updated_at: (row) => row.created_at },
  tracker_entries: { custom_habits: (row) => serializeCustomHabits(parseCustomHabits(row.custom_habits ?? "{}")) },
  tracker_workout_activities: { updated_at: (row) => row.created_at },
  tracker_habit_preferences: { updated_at: (_row, now) => now },
  time_durnix_activities: { archived: orDefault("archived", 0) },
  time_durnix_blocks: { note: orDefault("note", "") },
  subscription_category_preferences: {
    created_at: (row, now) => row.created_at ?? now,
    updated_at: (row, now) => row.updated_at ?? now,
  },
  subscriptions: { excluded_from_totals: orDefault("excluded_from_totals", 0), wallet_auto_add: orDefault("wallet_auto_add", 0) },
  file_devices: { type: (row) => oneOf(DEVICE_TYPES, "Altro")(row.type) },
  file_backups: {
    backup_type: (row) => oneOf(BACKUP_TYPES, "Completo")(row.backup_type),
    method: (row) => backupMethod(row.method),
    status: (row) => (row.status === "needs_update" ? "needs_update" : "updated"),
  },
  wallet_investments: {
    type: (row) => oneOf(INVESTMENT_TYPES, "other")(row.type),
    currency: (row) => oneOf(INVESTMENT_CURRENCIES, "EUR")(row.currency),
  },
  wallet_investment_snapshots: {
    source: (row) => (row.source === "automatic" ? "automatic" : "manual"),
    is_estimated: (row) => (row.is_estimated ? 1 : 0),
  },
  wardrobe_items: { ownership_status: (row) => (row.ownership_status === "to_buy" || row.ownership_status === "to_sell" ? row.ownership_status : "owned") },
  reading_items: { notes: orDefault("notes", "[]") },
  quarter_goals: { start_value: (row) => row.start_value ?? row.current_value },
};

/** Columns written that the file does not carry. */
const EXTRA_COLUMNS: Readonly<Record<string, readonly string[]>> = {
  board_columns: ["updated_at"],
  task_checklist_items: ["updated_at"],
  tracker_workout_activities: ["updated_at"],
  tracker_habit_preferences: ["updated_at"],
};

/** Columns an overwrite changes, when not every column but the key. */
const UPDATED_ON_CONFLICT: Readonly<Record<string, readonly string[]>> = {
  tracker_workout_activities: ["position", "created_at", "updated_at"],
};
const KEPT_ON_CONFLICT: Readonly<Record<string, readonly string[]>> = {
  subscription_category_preferences: ["created_at"],
};

export interface BackupStatements {
  columns: readonly string[];
  /** "INSERT INTO t (…) VALUES " without the value tuples. */
  insertHead: string;
  /** The conflict clause that turns the INSERT into the upsert. */
  upsertTail: string;
}

const statementCache = new Map<string, BackupStatements>();

export function backupStatements(table: BackupTable): BackupStatements {
  const cached = statementCache.get(table.table);
  if (cached) return cached;
  const columns = [...table.columns, ...(EXTRA_COLUMNS[table.table] ?? [])];
  const kept = KEPT_ON_CONFLICT[table.table] ?? [];
  const updated = UPDATED_ON_CONFLICT[table.table] ?? columns.filter((column) => column !== table.keyColumn && !kept.includes(column));
  const statements = {
    columns,
    insertHead: `INSERT INTO ${table.table} (${columns.join(", ")}) VALUES `,
    upsertTail: ` ON CONFLICT(${table.keyColumn}) DO UPDATE SET ${updated.map((column) => `${column} = excluded.${column}`).join(", ")}`,
  };
  statementCache.set(table.table, statements);
  return statements;
}

/** The `( $n, … )` tuple of one row whose first parameter is `$first`. */
export function valueTuple(count: number, first: number): string {
  return `(${Array.from({ length: count }, (_, index) => `$${first + index}`).join(", ")})`;
}

/** The values one file row writes, in the order of `backupStatements(table).columns`. */
export function backupRowValues(table: BackupTable, row: BackupRow, now: string): SqlValue[] {
  const rules = RULES[table.table] ?? {};
  return backupStatements(table).columns.map((column) => {
    const rule = rules[column];
    return (rule ? rule(row, now) : (row[column] ?? null)) as SqlValue;
  });
}

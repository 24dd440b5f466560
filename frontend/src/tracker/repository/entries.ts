import { nowIso, openRepositoryDatabase } from "../../data";
import { wholeOrNull, wholeRowUpsert } from "../../data/repository-helpers";
import { BUILT_IN_HABIT_KEYS, type TrackerEntry } from "../model/types";
import { HABIT_COLUMNS, parseCustomHabits, serializeCustomHabits } from "../model/habits";
import { periodRange } from "./period";
import { flag, numberOrNull, text, textOrNull, trimmedTo, type Row } from "./rows";

export const NOTES_MAX_LENGTH = 300;

const COLUMNS = [
  "date",
  "weight_kg",
  ...BUILT_IN_HABIT_KEYS.map((key) => HABIT_COLUMNS[key]),
  "workout_type",
  "workout_minutes",
  "custom_habits",
  "kcal_total",
  "protein_g",
  "carbs_g",
  "sugars_g",
  "fats_g",
  "notes",
  "updated_at",
];

function toEntry(row: Row): TrackerEntry {
  const habits = Object.fromEntries(BUILT_IN_HABIT_KEYS.map((key) => [key, flag(row[HABIT_COLUMNS[key]])])) as Record<
    (typeof BUILT_IN_HABIT_KEYS)[number],
    boolean
  >;
  return {
    date: text(row.date),
    weightKg: numberOrNull(row.weight_kg),
    ...habits,
    workoutType: textOrNull(row.workout_type),
    workoutMinutes: numberOrNull(row.workout_minutes),
    customHabits: parseCustomHabits(row.custom_habits),
    kcalTotal: numberOrNull(row.kcal_total),
    proteinG: numberOrNull(row.protein_g),
    carbsG: numberOrNull(row.carbs_g),
    sugarsG: numberOrNull(row.sugars_g),
    fatsG: numberOrNull(row.fats_g),
    notes: text(row.notes),
    updatedAt: text(row.updated_at),
  };
}

/** The diary rows of a month (or of the whole year), by date. */
export function loadTrackerEntries(year: number, month?: number | null): Promise<TrackerEntry[]> {
  const { from, to } = periodRange(year, month);
  return loadTrackerEntriesBetween(from, to);
}

/** The diary rows from one date to another (inclusive), by date. */
export async function loadTrackerEntriesBetween(from: string, to: string): Promise<TrackerEntry[]> {
  const database = await openRepositoryDatabase();
  const rows = await database.select<Row>(
    `SELECT ${COLUMNS.join(", ")} FROM tracker_entries WHERE date BETWEEN $1 AND $2 ORDER BY date`,
    [from, to],
  );
  return rows.map(toEntry);
}

/** Stores the day whole (insert or replace by date); returns the stored row. */
export async function saveTrackerEntry(entry: Omit<TrackerEntry, "updatedAt"> & { updatedAt?: string }): Promise<TrackerEntry> {
  const database = await openRepositoryDatabase();
  const stored: TrackerEntry = {
    ...entry,
    weightKg: numberOrNull(entry.weightKg),
    workoutType: entry.workoutType?.trim() || null,
    workoutMinutes: wholeOrNull(entry.workoutMinutes),
    customHabits: parseCustomHabits(serializeCustomHabits(entry.customHabits)),
    kcalTotal: wholeOrNull(entry.kcalTotal),
    proteinG: numberOrNull(entry.proteinG),
    carbsG: numberOrNull(entry.carbsG),
    sugarsG: numberOrNull(entry.sugarsG),
    fatsG: numberOrNull(entry.fatsG),
    notes: trimmedTo(entry.notes, NOTES_MAX_LENGTH),
    updatedAt: nowIso(),
  };
  const values = [
    stored.date,
    stored.weightKg,
    ...BUILT_IN_HABIT_KEYS.map((key) => (stored[key] ? 1 : 0)),
    stored.workoutType,
    stored.workoutMinutes,
    serializeCustomHabits(stored.customHabits),
    stored.kcalTotal,
    stored.proteinG,
    stored.carbsG,
    stored.sugarsG,
    stored.fatsG,
    stored.notes,
    stored.updatedAt,
  ];
  await database.execute(wholeRowUpsert("tracker_entries", COLUMNS, "date"), values);
  return stored;
}

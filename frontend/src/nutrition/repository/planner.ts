// The weekly planner's entries.
import { nowIso, openRepositoryDatabase, recordDeletion } from "../../data";
import type { Row } from "../../data/rows";
import type { PlannerEntry } from "../types";
import { PLANNER_ENTRY_COLUMNS, plannerEntryFromRow } from "./rows";

export async function loadPlannerEntries(): Promise<PlannerEntry[]> {
  const database = await openRepositoryDatabase();
  const rows = await database.select<Row>(
    `SELECT ${PLANNER_ENTRY_COLUMNS} FROM nutrition_planner_entries ORDER BY weekday, meal_slot, position, created_at, id`,
  );
  return rows.map(plannerEntryFromRow);
}

export interface NewPlannerEntry {
  weekday: number;
  mealSlot: string;
  foodId: string;
  grams: number;
}

/** Adds an entry after the last one of its weekday and slot (one statement, so two adds never share a place). */
export async function addPlannerEntry(entry: NewPlannerEntry): Promise<string> {
  const database = await openRepositoryDatabase();
  const id = crypto.randomUUID();
  const now = nowIso();
  await database.execute(
    `INSERT INTO nutrition_planner_entries (${PLANNER_ENTRY_COLUMNS})
     VALUES ($1, $2, $3, $4, $5,
       (SELECT COALESCE(MAX(position), -1) + 1 FROM nutrition_planner_entries WHERE weekday = $2 AND meal_slot = $3), $6, $6)`,
    [id, entry.weekday, entry.mealSlot, entry.foodId, Math.max(1, entry.grams), now],
  );
  return id;
}

export async function updatePlannerEntryGrams({ entryId, grams }: { entryId: string; grams: number }): Promise<void> {
  const database = await openRepositoryDatabase();
  await database.execute("UPDATE nutrition_planner_entries SET grams = $2, updated_at = $3 WHERE id = $1", [entryId, Math.max(1, grams), nowIso()]);
}

export async function deletePlannerEntry(id: string): Promise<void> {
  const database = await openRepositoryDatabase();
  await recordDeletion(database, "nutrition_planner_entries", id);
  await database.execute("DELETE FROM nutrition_planner_entries WHERE id = $1", [id]);
}

import type { SqlDatabase } from "../../host";
import { nowIso } from "../../data";

type OrderedTable = "tasks" | "board_columns" | "task_checklist_items";

// One statement per renumbering: position = index in the list and updated now for every
// listed id (optionally only rows of one workspace). It writes all of them or none.
async function renumber(
  database: SqlDatabase,
  table: OrderedTable,
  ids: readonly string[],
  projectId?: string,
): Promise<void> {
  if (ids.length === 0) return;
  const scope = projectId === undefined ? "" : " AND project_id = $3";
  await database.execute(
    `UPDATE ${table} SET position = (SELECT CAST(list.key AS INTEGER) FROM json_each($1) AS list WHERE list.value = ${table}.id LIMIT 1),
       updated_at = $2
     WHERE id IN (SELECT value FROM json_each($1))${scope}`,
    projectId === undefined ? [JSON.stringify(ids), nowIso()] : [JSON.stringify(ids), nowIso(), projectId],
  );
}

export const renumberTaskIds = (database: SqlDatabase, taskIds: readonly string[]) => renumber(database, "tasks", taskIds);

export const renumberColumnIds = (database: SqlDatabase, projectId: string, columnIds: readonly string[]) =>
  renumber(database, "board_columns", columnIds, projectId);

export const renumberChecklistIds = (database: SqlDatabase, itemIds: readonly string[]) =>
  renumber(database, "task_checklist_items", itemIds);

/** Ids of a column's tasks by position (ties by creation), optionally without one task. */
export async function columnTaskIds(database: SqlDatabase, columnId: string, except = ""): Promise<string[]> {
  const rows = await database.select<{ id: string }>(
    "SELECT id FROM tasks WHERE column_id = $1 AND id <> $2 ORDER BY position, created_at, id",
    [columnId, except],
  );
  return rows.map((row) => row.id);
}

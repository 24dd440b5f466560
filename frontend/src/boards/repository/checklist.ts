import { nowIso, recordDeletion } from "../../data";
import { boardDatabase, inBoardTransaction, newId, trimmedOrNull } from "./database";
import { renumberChecklistIds } from "./renumber";

/** Appends an item to the task's checklist; a blank label adds nothing. Returns the new id, or null. */
export async function createChecklistItem(taskId: string, label: string): Promise<string | null> {
  const trimmed = label.trim();
  if (trimmed === "") return null;
  const database = await boardDatabase();
  const id = newId();
  const now = nowIso();
  await database.execute(
    `INSERT INTO task_checklist_items (id, task_id, label, completed, due_date, position, created_at, updated_at)
     VALUES ($1, $2, $3, 0, NULL, (SELECT COALESCE(MAX(position), -1) + 1 FROM task_checklist_items WHERE task_id = $2), $4, $4)`,
    [id, taskId, trimmed, now],
  );
  return id;
}

export async function setChecklistItemCompleted(itemId: string, completed: boolean): Promise<void> {
  const database = await boardDatabase();
  await database.execute("UPDATE task_checklist_items SET completed = $1, updated_at = $2 WHERE id = $3", [
    completed ? 1 : 0,
    nowIso(),
    itemId,
  ]);
}

export async function setChecklistItemDueDate(itemId: string, dueDate: string | null): Promise<void> {
  const database = await boardDatabase();
  await database.execute("UPDATE task_checklist_items SET due_date = $1, updated_at = $2 WHERE id = $3", [
    trimmedOrNull(dueDate),
    nowIso(),
    itemId,
  ]);
}

/** Records and deletes the item, then numbers the task's remaining items 0..n-1. */
export async function deleteChecklistItem(itemId: string): Promise<void> {
  await inBoardTransaction(async (database) => {
    const [item] = await database.select<{ task_id: string }>("SELECT task_id FROM task_checklist_items WHERE id = $1", [
      itemId,
    ]);
    if (!item) return;
    await recordDeletion(database, "task_checklist_items", itemId);
    await database.execute("DELETE FROM task_checklist_items WHERE id = $1", [itemId]);
    const rest = await database.select<{ id: string }>(
      "SELECT id FROM task_checklist_items WHERE task_id = $1 ORDER BY position, created_at, id",
      [item.task_id],
    );
    await renumberChecklistIds(
      database,
      rest.map((row) => row.id),
    );
  });
}

import type { SqlDatabase } from "../../host";
import { nowIso, recordDeletionsForQuery } from "../../data";
import { boardDatabase, inBoardTransaction, newId, trimmedOr, trimmedOrNull } from "./database";
import { columnTaskIds, renumberTaskIds } from "./renumber";

const NO_PRIORITY = "Nessuna";
const GENERAL_LANE = "general";

export interface NewTask {
  projectId: string;
  columnId: string;
  title: string;
  notes?: string;
  effort?: string;
  lane?: string;
  startDate?: string | null;
  dueDate?: string | null;
  timelineColor?: string | null;
}

/** Appends a task to the end of its column; returns its id. */
export async function createTask(task: NewTask): Promise<string> {
  const database = await boardDatabase();
  const id = newId();
  const now = nowIso();
  await database.execute(
    `INSERT INTO tasks (id, project_id, column_id, title, notes, effort, lane, position, start_date, due_date, timeline_color, created_at, updated_at)
     VALUES ($1, $2, $3, $4, $5, $6, $7,
       (SELECT COALESCE(MAX(position), -1) + 1 FROM tasks WHERE column_id = $3),
       $8, $9, $10, $11, $11)`,
    [
      id,
      task.projectId,
      task.columnId,
      task.title.trim(),
      (task.notes ?? "").trim(),
      trimmedOr(task.effort, NO_PRIORITY),
      trimmedOr(task.lane, GENERAL_LANE),
      trimmedOrNull(task.startDate),
      trimmedOrNull(task.dueDate),
      trimmedOrNull(task.timelineColor),
      now,
    ],
  );
  return id;
}

export interface TaskFields {
  taskId: string;
  title: string;
  effort: string;
  columnId: string;
  startDate: string | null;
  dueDate: string | null;
  timelineColor: string | null;
}

export interface TaskFieldsWithNotes extends TaskFields {
  notes: string;
}

function fieldValues(fields: TaskFields): (string | null)[] {
  return [
    fields.title.trim(),
    trimmedOr(fields.effort, NO_PRIORITY),
    fields.columnId,
    trimmedOrNull(fields.startDate),
    trimmedOrNull(fields.dueDate),
    trimmedOrNull(fields.timelineColor),
    nowIso(),
    fields.taskId,
  ];
}

/** Saves the editable fields and the notes; the position stays. */
export async function updateTask(fields: TaskFieldsWithNotes): Promise<void> {
  const database = await boardDatabase();
  await database.execute(
    `UPDATE tasks SET title = $1, effort = $2, column_id = $3, start_date = $4, due_date = $5, timeline_color = $6,
       updated_at = $7, notes = $9 WHERE id = $8`,
    [...fieldValues(fields), fields.notes.trim()],
  );
}

/** The autosave: the same without the notes. */
export async function updateTaskFields(fields: TaskFields): Promise<void> {
  const database = await boardDatabase();
  await database.execute(
    `UPDATE tasks SET title = $1, effort = $2, column_id = $3, start_date = $4, due_date = $5, timeline_color = $6,
       updated_at = $7 WHERE id = $8`,
    fieldValues(fields),
  );
}

export async function setTaskPriority(taskId: string, effort: string): Promise<void> {
  const database = await boardDatabase();
  await database.execute("UPDATE tasks SET effort = $1, updated_at = $2 WHERE id = $3", [
    trimmedOr(effort, NO_PRIORITY),
    nowIso(),
    taskId,
  ]);
}

interface TaskPlace {
  column_id: string;
  project_id: string;
}

async function taskPlace(database: SqlDatabase, taskId: string): Promise<TaskPlace | undefined> {
  const [row] = await database.select<TaskPlace>("SELECT column_id, project_id FROM tasks WHERE id = $1", [taskId]);
  return row;
}

async function moveTaskOn(database: SqlDatabase, taskId: string, targetColumnId: string, index: number): Promise<void> {
  const place = await taskPlace(database, taskId);
  if (!place) return;
  const source = await columnTaskIds(database, place.column_id, taskId);
  const changesColumn = place.column_id !== targetColumnId;
  const target = changesColumn ? await columnTaskIds(database, targetColumnId, taskId) : [...source];
  const at = Math.min(Math.max(Number.isFinite(index) ? Math.trunc(index) : target.length, 0), target.length);
  target.splice(at, 0, taskId);
  if (changesColumn) {
    await database.execute("UPDATE tasks SET column_id = $1, updated_at = $2 WHERE id = $3", [targetColumnId, nowIso(), taskId]);
    await renumberTaskIds(database, source);
  }
  await renumberTaskIds(database, target);
}

/** Puts the task at `index` (clamped) of the target column's order and closes the gaps. */
export async function moveTask(taskId: string, targetColumnId: string, index: number): Promise<void> {
  await inBoardTransaction((database) => moveTaskOn(database, taskId, targetColumnId, index));
}

/** Moves the task to the end of the next column of its workspace; false when there is none. */
export async function advanceTask(taskId: string): Promise<boolean> {
  return inBoardTransaction(async (database) => {
    const place = await taskPlace(database, taskId);
    if (!place) return false;
    const [column] = await database.select<{ project_id: string }>("SELECT project_id FROM board_columns WHERE id = $1", [
      place.column_id,
    ]);
    const owner = column?.project_id ?? place.project_id;
    const columns = await database.select<{ id: string }>(
      "SELECT id FROM board_columns WHERE project_id = $1 ORDER BY position, id",
      [owner],
    );
    const current = columns.findIndex((candidate) => candidate.id === place.column_id);
    const next = columns[current + 1];
    if (current < 0 || !next) return false;
    await moveTaskOn(database, taskId, next.id, Number.MAX_SAFE_INTEGER);
    return true;
  });
}

/**
 * Files the task under another workspace; with another column it leaves its old
 * column's order and joins the end of the new one's.
 */
export async function moveTaskToProject(taskId: string, projectId: string, columnId: string): Promise<void> {
  await inBoardTransaction(async (database) => {
    const place = await taskPlace(database, taskId);
    if (!place) return;
    const now = nowIso();
    if (place.column_id === columnId) {
      await database.execute("UPDATE tasks SET project_id = $1, updated_at = $2 WHERE id = $3", [projectId, now, taskId]);
      return;
    }
    const source = await columnTaskIds(database, place.column_id, taskId);
    const target = [...(await columnTaskIds(database, columnId, taskId)), taskId];
    await database.execute("UPDATE tasks SET project_id = $1, column_id = $2, updated_at = $3 WHERE id = $4", [
      projectId,
      columnId,
      now,
      taskId,
    ]);
    await renumberTaskIds(database, source);
    await renumberTaskIds(database, target);
  });
}

/** Records the task and its checklist items as deleted, then deletes it (the items go by cascade). */
export async function deleteTask(taskId: string): Promise<void> {
  await inBoardTransaction(async (database) => {
    await recordDeletionsForQuery(database, "task_checklist_items", "SELECT id FROM task_checklist_items WHERE task_id = $1", [
      taskId,
    ]);
    await recordDeletionsForQuery(database, "tasks", "SELECT id FROM tasks WHERE id = $1", [taskId]);
    await database.execute("DELETE FROM tasks WHERE id = $1", [taskId]);
  });
}

/** position = index and updated now for each id, in list order. */
export async function renumberTasks(taskIds: readonly string[]): Promise<void> {
  await renumberTaskIds(await boardDatabase(), taskIds);
}

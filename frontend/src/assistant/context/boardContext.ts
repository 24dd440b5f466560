// The board's records as the assistant's context: tasks sorted into overdue, due within a
// week, high priority and the rest, with the columns and workspaces they name.
import { ARCHIVE_COLUMN_NAME, type BoardData } from "../../boards";

const HORIZON_MS = 10080 * 60 * 1000;
const NOTES_LENGTH = 300;
const HIGH_PRIORITIES: ReadonlySet<string> = new Set(["Urgente", "Alta"]);

export interface BoardTaskEntry {
  id: string;
  title: string;
  col: string;
  effort: string | null;
  due: string | null;
  notes: string | null;
  checklist?: Array<{ label: string; done: 0 | 1 }>;
}

/** A calendar date as midnight UTC; NaN when it is not one. */
const dueTime = (due: string): number => Date.parse(`${due.slice(0, 10)}T00:00:00.000Z`);

export function buildBoardAiContext(data: BoardData, now: Date = new Date()) {
  const archived = new Set(data.columns.filter((column) => column.name === ARCHIVE_COLUMN_NAME).map((column) => column.id));
  const itemsByTask = new Map<string, BoardData["checklistItems"]>();
  for (const item of [...data.checklistItems].sort((a, b) => a.position - b.position)) {
    itemsByTask.set(item.taskId, [...(itemsByTask.get(item.taskId) ?? []), item]);
  }
  const nowMs = now.getTime();
  const overdue: BoardTaskEntry[] = [];
  const dueSoon: BoardTaskEntry[] = [];
  const highPriority: BoardTaskEntry[] = [];
  const other: BoardTaskEntry[] = [];
  const counted = data.tasks.filter((task) => !archived.has(task.columnId));
  for (const task of counted) {
    const items = itemsByTask.get(task.id) ?? [];
    const entry: BoardTaskEntry = {
      id: task.id,
      title: task.title,
      col: task.columnId,
      effort: task.effort === "" ? null : task.effort,
      due: task.dueDate ?? null,
      notes: task.notes === "" ? null : task.notes.slice(0, NOTES_LENGTH),
    };
    if (items.length > 0) entry.checklist = items.map((item) => ({ label: item.label, done: item.completed }));
    const due = task.dueDate ? dueTime(task.dueDate) : Number.NaN;
    let listed = false;
    if (due < nowMs) {
      overdue.push(entry);
      listed = true;
    }
    if (due >= nowMs && due <= nowMs + HORIZON_MS) {
      dueSoon.push(entry);
      listed = true;
    }
    if (HIGH_PRIORITIES.has(task.effort)) {
      highPriority.push(entry);
      listed = true;
    }
    if (!listed) other.push(entry);
  }
  return {
    summary: { total: counted.length, overdue: overdue.length, dueSoon: dueSoon.length, highPriority: highPriority.length },
    overdue,
    dueSoon,
    highPriority,
    other,
    cols: data.columns.filter((column) => column.name !== ARCHIVE_COLUMN_NAME).map(({ id, projectId, name }) => ({ id, projectId, name })),
    projects: data.projects.map(({ id, name }) => ({ id, name })),
  };
}

export type BoardAiContext = ReturnType<typeof buildBoardAiContext>;

import { daysBetween, parseDateText } from "../../shell/dates";
import type { ChecklistItem, Task } from "../types";

export type BadgeTone = "neutral" | "late" | "today" | "soon" | "future";

export interface DueDateBadge {
  tone: BadgeTone;
  /** Dictionary key of the note, with its values; none for far dates. */
  noteKey: string | null;
  values?: { count: number };
}

/** The note beside a checklist item's date, by whole local days from today. */
export function dueDateBadge(dueDate: string | null, today: Date): DueDateBadge {
  const date = parseDateText(dueDate);
  if (!date) return { tone: "neutral", noteKey: "board.todo.noDate" };
  const days = daysBetween(today, date);
  if (days < 0) return { tone: "late", noteKey: "board.todo.late" };
  if (days === 0) return { tone: "today", noteKey: "board.todo.today" };
  if (days === 1) return { tone: "soon", noteKey: "board.todo.tomorrow" };
  if (days <= 7) return { tone: "soon", noteKey: "board.todo.inDays", values: { count: days } };
  return { tone: "future", noteKey: null };
}

export interface TodoFilters {
  datedOnly: boolean;
  showCompleted: boolean;
}

export interface TodoGroup {
  task: Task;
  /** The shown items, in display order. */
  items: ChecklistItem[];
  /** The task's items the counters count: those the dated filter keeps, completed or not. */
  counted: ChecklistItem[];
}

function compareItems(a: ChecklistItem, b: ChecklistItem): number {
  if (a.dueDate !== b.dueDate) {
    if (a.dueDate === null) return 1;
    if (b.dueDate === null) return -1;
    return a.dueDate < b.dueDate ? -1 : 1;
  }
  return a.completed - b.completed || a.position - b.position;
}

const collator = new Intl.Collator("it-IT");

/**
 * One group per shown task with checklist items; items by due date (none last), open
 * before completed, then position; groups by their first item's due date, then title.
 */
export function buildTodoGroups(
  tasks: readonly Task[],
  checklistItems: readonly ChecklistItem[],
  filters: TodoFilters,
): { groups: TodoGroup[]; counted: ChecklistItem[]; anyItems: boolean } {
  const byTask = new Map<string, ChecklistItem[]>();
  for (const item of checklistItems) {
    const list = byTask.get(item.taskId);
    if (list) list.push(item);
    else byTask.set(item.taskId, [item]);
  }
  const groups: TodoGroup[] = [];
  const counted: ChecklistItem[] = [];
  let anyItems = false;
  for (const task of tasks) {
    const all = byTask.get(task.id);
    if (!all || all.length === 0) continue;
    anyItems = true;
    const dated = filters.datedOnly ? all.filter((item) => item.dueDate !== null) : all;
    counted.push(...dated);
    const shown = (filters.showCompleted ? dated : dated.filter((item) => item.completed === 0)).slice().sort(compareItems);
    if (shown.length > 0) groups.push({ task, items: shown, counted: dated });
  }
  groups.sort((a, b) => {
    const [da, db] = [a.items[0].dueDate, b.items[0].dueDate];
    if (da !== db) {
      if (da === null) return 1;
      if (db === null) return -1;
      return da < db ? -1 : 1;
    }
    return collator.compare(a.task.title, b.task.title);
  });
  return { groups, counted, anyItems };
}

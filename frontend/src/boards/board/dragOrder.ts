import { compareBoardTasks, compareStoredTasks, getPriority } from "../priority";
import type { BoardColumn, Task } from "../types";

/** Task ids per column id, in display order. */
export type ColumnOrders = Record<string, string[]>;

export function buildColumnOrders(columns: readonly BoardColumn[], tasks: readonly Task[]): ColumnOrders {
  const orders: ColumnOrders = {};
  const byColumn = new Map<string, Task[]>();
  for (const column of columns) byColumn.set(column.id, []);
  for (const task of tasks) byColumn.get(task.columnId)?.push(task);
  for (const [columnId, list] of byColumn) orders[columnId] = list.sort(compareBoardTasks).map((task) => task.id);
  return orders;
}

export function columnOfTask(orders: ColumnOrders, taskId: string): string | null {
  for (const [columnId, ids] of Object.entries(orders)) if (ids.includes(taskId)) return columnId;
  return null;
}

/**
 * The card leaves its list and joins the target column's: at the end when the target is
 * the column itself or a card not in that list, else at the target card's index (one
 * further when the dragged card's top is below the target's middle).
 */
export function moveAcrossColumns(
  orders: ColumnOrders,
  taskId: string,
  targetColumnId: string,
  targetTaskId: string | null,
  belowTargetMiddle: boolean,
): ColumnOrders {
  const source = columnOfTask(orders, taskId);
  if (source === null || source === targetColumnId || !(targetColumnId in orders)) return orders;
  const target = orders[targetColumnId].filter((id) => id !== taskId);
  const at = targetTaskId === null ? -1 : target.indexOf(targetTaskId);
  const index = at < 0 ? target.length : at + (belowTargetMiddle ? 1 : 0);
  target.splice(index, 0, taskId);
  return { ...orders, [source]: orders[source].filter((id) => id !== taskId), [targetColumnId]: target };
}

export interface DropResult {
  orders: ColumnOrders;
  /** The move to report, or null when the card ends where it started. */
  move: { columnId: string; index: number } | null;
}

/** Ends a drag: within the final column the card takes the target card's index. */
export function finishDrop(
  orders: ColumnOrders,
  initial: ColumnOrders,
  taskId: string,
  overTaskId: string | null,
): DropResult {
  const columnId = columnOfTask(orders, taskId);
  if (columnId === null) return { orders: initial, move: null };
  let list = orders[columnId];
  const overIndex = overTaskId === null ? -1 : list.indexOf(overTaskId);
  if (overIndex >= 0) {
    list = list.filter((id) => id !== taskId);
    list.splice(overIndex, 0, taskId);
  }
  const index = list.indexOf(taskId);
  const next = { ...orders, [columnId]: list };
  const startColumn = columnOfTask(initial, taskId);
  if (startColumn === columnId && initial[columnId].indexOf(taskId) === index) return { orders: initial, move: null };
  return { orders: next, move: { columnId, index } };
}

/**
 * Cards show by priority first, while the repository places a task at an index of the
 * column's stored order, which may also hold tasks the board hides. The display index
 * becomes the stored index that puts the task beside the same neighbours: preferably
 * the ones of its own priority, whose display order is the stored order.
 */
export function storedIndexForDisplayIndex(
  shownColumnTasks: readonly Task[],
  allColumnTasks: readonly Task[],
  moved: Task,
  displayIndex: number,
): number {
  const display = shownColumnTasks.filter((task) => task.id !== moved.id).sort(compareBoardTasks);
  const stored = allColumnTasks.filter((task) => task.id !== moved.id).sort(compareStoredTasks);
  const at = Math.min(Math.max(displayIndex, 0), display.length);
  const rank = getPriority(moved.effort).rank;
  const next = display[at];
  const previous = display[at - 1];
  const sameRank = (task: Task | undefined) => task !== undefined && getPriority(task.effort).rank === rank;
  if (sameRank(next) || (!sameRank(previous) && next)) return stored.indexOf(next);
  if (previous) return stored.indexOf(previous) + 1;
  return 0;
}

/** The page's copy after a move, as the repository will store it. */
export function applyMove(tasks: readonly Task[], taskId: string, columnId: string, index: number): Task[] {
  const moved = tasks.find((task) => task.id === taskId);
  if (!moved) return [...tasks];
  const source = tasks.filter((task) => task.columnId === moved.columnId && task.id !== taskId).sort(compareStoredTasks);
  const target = moved.columnId === columnId ? [...source] : tasks.filter((task) => task.columnId === columnId && task.id !== taskId).sort(compareStoredTasks);
  target.splice(Math.min(Math.max(index, 0), target.length), 0, moved);
  const placed = new Map<string, { columnId: string; position: number }>();
  if (moved.columnId !== columnId) source.forEach((task, position) => placed.set(task.id, { columnId: task.columnId, position }));
  target.forEach((task, position) => placed.set(task.id, { columnId, position }));
  return tasks.map((task) => {
    const place = placed.get(task.id);
    return place ? { ...task, ...place } : task;
  });
}

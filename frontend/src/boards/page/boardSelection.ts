import { AGGREGATE_COLUMN_PREFIX, ALL_WORKSPACES_ID, isArchiveColumn } from "../constants";
import { compareStoredTasks } from "../priority";
import type { BoardColumn, BoardData, Project, Task } from "../types";
import { columnOwnerId, ownerColumns } from "../workspaces";

const MISSING_COLUMN_NAME = "Backlog";

/**
 * The all-workspaces board's columns: the columns of the owners of the shown workspaces,
 * merged by name (the first occurrence fixes the place, the last the colour and icon),
 * then ordered by the stored order, unknown names after it.
 */
export function aggregateColumns(
  projects: readonly Project[],
  columns: readonly BoardColumn[],
  storedOrder: readonly string[],
): BoardColumn[] {
  const owners = new Set(projects.filter((project) => project.showInAllWorkspaces).map(columnOwnerId));
  const merged = new Map<string, BoardColumn>();
  const sorted = columns.filter((column) => owners.has(column.projectId)).sort((a, b) => a.position - b.position);
  for (const column of sorted) {
    const earlier = merged.get(column.name);
    merged.set(column.name, earlier ? { ...earlier, color: column.color, icon: column.icon } : column);
  }
  const names = [...merged.keys()];
  const known = storedOrder.filter((name, index) => merged.has(name) && storedOrder.indexOf(name) === index);
  const ordered = [...known, ...names.filter((name) => !known.includes(name))];
  return ordered.map((name, position) => ({
    ...merged.get(name)!,
    id: `${AGGREGATE_COLUMN_PREFIX}${name}`,
    projectId: ALL_WORKSPACES_ID,
    position,
  }));
}

export interface BoardSelection {
  isAll: boolean;
  /** The selected workspace; null for the all-workspaces board. */
  project: Project | null;
  /** The workspace whose columns the board shows. */
  ownerId: string | null;
  columns: BoardColumn[];
  /** The columns without the archive. */
  phases: BoardColumn[];
  boardTasks: Task[];
  timelineTasks: Task[];
  todoTasks: Task[];
  archiveTasks: Task[];
}

/** What the three views show for a selection. */
export function selectBoard(
  data: BoardData,
  selectedId: string | null,
  hiddenChildIds: readonly string[],
  aggregateOrder: readonly string[],
): BoardSelection {
  const columnsById = new Map(data.columns.map((column) => [column.id, column]));
  const isAll = selectedId === ALL_WORKSPACES_ID;
  const project = isAll ? null : (data.projects.find((candidate) => candidate.id === selectedId) ?? null);
  let columns: BoardColumn[];
  let tasks: Task[];
  let ownerId: string | null = null;
  if (isAll) {
    columns = aggregateColumns(data.projects, data.columns, aggregateOrder);
    const shown = new Set(data.projects.filter((candidate) => candidate.showInAllWorkspaces).map((candidate) => candidate.id));
    tasks = data.tasks
      .filter((task) => shown.has(task.projectId))
      .map((task) => ({
        ...task,
        columnId: `${AGGREGATE_COLUMN_PREFIX}${columnsById.get(task.columnId)?.name ?? MISSING_COLUMN_NAME}`,
      }));
  } else if (project) {
    ownerId = columnOwnerId(project);
    columns = ownerColumns(data.columns, ownerId);
    const hidden = new Set(hiddenChildIds);
    const shown = new Set(
      data.projects
        .filter((candidate) => candidate.id === project.id || (candidate.parentProjectId === project.id && !hidden.has(candidate.id)))
        .map((candidate) => candidate.id),
    );
    tasks = data.tasks.filter((task) => shown.has(task.projectId));
  } else {
    columns = [];
    tasks = [];
  }
  const columnOf = (task: Task) => (isAll ? columns.find((column) => column.id === task.columnId) : columnsById.get(task.columnId));
  const boardTasks = [...tasks].sort(compareStoredTasks);
  const archived = (task: Task) => isArchiveColumn(columnOf(task));
  const timelineTasks = boardTasks.filter((task) => !archived(task));
  const todoTasks = timelineTasks.filter((task) => (columnOf(task)?.name ?? "").trim().toLowerCase() !== "completato");
  const archiveTasks = boardTasks.filter(archived).sort((a, b) => (a.createdAt < b.createdAt ? 1 : a.createdAt > b.createdAt ? -1 : 0));
  return {
    isAll,
    project,
    ownerId,
    columns,
    phases: columns.filter((column) => !isArchiveColumn(column)),
    boardTasks,
    timelineTasks,
    todoTasks,
    archiveTasks,
  };
}

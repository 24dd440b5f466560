import type { SqlDatabase } from "../../host";
import type { BoardData, BoardColumn, ChecklistItem, Project, Task } from "../types";
import {
  DEFAULT_BOARD_COLUMNS,
  SEED_COLUMN_IDS,
  SEED_PROJECT_ID,
  SEED_TASK_ID,
  SEED_TIMESTAMP,
} from "../constants";
import { boardDatabase, inBoardTransaction } from "./database";
import { DEFAULT_COLUMN_COLOR } from "../../data/schema/board-defaults";
import { hexColorOr, hexColorOrNull } from "../../data/color";
import { DEFAULT_PROJECT_ACCENT } from "../constants";

/** When there is no workspace at all: the workspace "Lavoro" with its columns and one task. */
export async function seedBoardIfEmpty(): Promise<void> {
  const database = await boardDatabase();
  if (!(await hasNoProject(database))) return;
  await inBoardTransaction(async (transaction) => {
    if (!(await hasNoProject(transaction))) return;
    await transaction.execute(
      `INSERT INTO projects (id, name, description, show_in_all_workspaces, accent, icon, status, parent_project_id, created_at, updated_at)
       VALUES ($1, 'Lavoro', '', 1, '#80614d', $2, 'active', NULL, $3, $3)`,
      [SEED_PROJECT_ID, "\u{1F4BC}", SEED_TIMESTAMP],
    );
    for (const [position, column] of DEFAULT_BOARD_COLUMNS.entries()) {
      await transaction.execute(
        `INSERT INTO board_columns (id, project_id, name, color, icon, position, updated_at)
         VALUES ($1, $2, $3, $4, $5, $6, $7)`,
        [SEED_COLUMN_IDS[position], SEED_PROJECT_ID, column.name, column.color, column.icon, position, SEED_TIMESTAMP],
      );
    }
    await transaction.execute(
      `INSERT INTO tasks (id, project_id, column_id, title, notes, effort, lane, position, start_date, due_date, timeline_color, created_at, updated_at)
       VALUES ($1, $2, $3, 'Evento di esempio', '', 'Nessuna', 'general', 0, NULL, NULL, NULL, $4, $4)`,
      [SEED_TASK_ID, SEED_PROJECT_ID, SEED_COLUMN_IDS[0], SEED_TIMESTAMP],
    );
  });
}

async function hasNoProject(database: SqlDatabase): Promise<boolean> {
  const rows = await database.select("SELECT 1 AS present FROM projects LIMIT 1");
  return rows.length === 0;
}

type Row = Record<string, unknown>;

// SQLite hands back text, numbers or null.
// eslint-disable-next-line @typescript-eslint/no-base-to-string -- a scalar column value
const text = (value: unknown, fallback = ""): string => (typeof value === "string" ? value : value == null ? fallback : String(value));
// eslint-disable-next-line @typescript-eslint/no-base-to-string -- a scalar column value
const textOrNull = (value: unknown): string | null => (value == null || value === "" ? null : String(value));
const integer = (value: unknown): number => (typeof value === "number" && Number.isFinite(value) ? Math.trunc(value) : 0);

const toProject = (row: Row): Project => ({
  id: text(row.id),
  name: text(row.name),
  description: text(row.description),
  parentProjectId: textOrNull(row.parent_project_id),
  showInAllWorkspaces: integer(row.show_in_all_workspaces) !== 0,
  accent: hexColorOr(row.accent, DEFAULT_PROJECT_ACCENT),
  icon: text(row.icon),
  status: text(row.status, "active"),
  createdAt: text(row.created_at),
});

const toColumn = (row: Row): BoardColumn => ({
  id: text(row.id),
  projectId: text(row.project_id),
  name: text(row.name),
  color: hexColorOr(row.color, DEFAULT_COLUMN_COLOR),
  icon: text(row.icon),
  position: integer(row.position),
});

const toTask = (row: Row): Task => ({
  id: text(row.id),
  projectId: text(row.project_id),
  columnId: text(row.column_id),
  title: text(row.title),
  notes: text(row.notes),
  effort: text(row.effort),
  lane: text(row.lane, "general"),
  position: integer(row.position),
  startDate: textOrNull(row.start_date),
  dueDate: textOrNull(row.due_date),
  timelineColor: hexColorOrNull(row.timeline_color),
  createdAt: text(row.created_at),
  updatedAt: text(row.updated_at),
});

const toChecklistItem = (row: Row): ChecklistItem => ({
  id: text(row.id),
  taskId: text(row.task_id),
  label: text(row.label),
  completed: integer(row.completed) !== 0 ? 1 : 0,
  dueDate: textOrNull(row.due_date),
  position: integer(row.position),
  createdAt: text(row.created_at),
});

/** Seeds an empty board, then loads the four record lists. */
export async function loadBoardData(): Promise<BoardData> {
  await seedBoardIfEmpty();
  const database = await boardDatabase();
  const [projects, columns, tasks, checklistItems] = await Promise.all([
    database.select<Row>(
      `SELECT id, name, description, parent_project_id, show_in_all_workspaces, accent, icon, status, created_at
       FROM projects ORDER BY created_at DESC, id`,
    ),
    database.select<Row>("SELECT id, project_id, name, color, icon, position FROM board_columns ORDER BY project_id, position, id"),
    database.select<Row>(
      `SELECT id, project_id, column_id, title, notes, effort, lane, position, start_date, due_date, timeline_color, created_at, updated_at
       FROM tasks ORDER BY project_id, column_id, position, created_at, id`,
    ),
    database.select<Row>(
      `SELECT id, task_id, label, completed, due_date, position, created_at
       FROM task_checklist_items ORDER BY task_id, position, created_at, id`,
    ),
  ]);
  return {
    projects: projects.map(toProject),
    columns: columns.map(toColumn),
    tasks: tasks.map(toTask),
    checklistItems: checklistItems.map(toChecklistItem),
  };
}

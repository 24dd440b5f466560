import { nowIso, recordDeletionsForQuery } from "../../data";
import {
  DEFAULT_BOARD_COLUMNS,
  DEFAULT_PROJECT_ACCENT,
  PROJECT_ACCENTS,
  defaultProjectIcon,
} from "../constants";
import { boardDatabase, inBoardTransaction, newId } from "./database";

export interface NewProject {
  name: string;
  description?: string;
  parentProjectId?: string | null;
}

function randomIndex(length: number): number {
  return Math.floor(Math.random() * length);
}

/** A top-level workspace gets the three default columns; a sub-workspace none. Returns the new id. */
export async function createProject({ name, description = "", parentProjectId = null }: NewProject): Promise<string> {
  const id = newId();
  const now = nowIso();
  const parent = parentProjectId?.trim() || null;
  await inBoardTransaction(async (database) => {
    await database.execute(
      `INSERT INTO projects (id, name, description, show_in_all_workspaces, accent, icon, status, parent_project_id, created_at, updated_at)
       VALUES ($1, $2, $3, 1, $4, $5, 'active', $6, $7, $7)`,
      [
        id,
        name.trim(),
        description.trim(),
        PROJECT_ACCENTS[randomIndex(PROJECT_ACCENTS.length)],
        defaultProjectIcon(name, randomIndex(8)),
        parent,
        now,
      ],
    );
    if (parent !== null) return;
    for (const [position, column] of DEFAULT_BOARD_COLUMNS.entries()) {
      await database.execute(
        `INSERT INTO board_columns (id, project_id, name, color, icon, position, updated_at)
         VALUES ($1, $2, $3, $4, $5, $6, $7)`,
        [newId(), id, column.name, column.color, column.icon, position, now],
      );
    }
  });
  return id;
}

export interface ProjectUpdate {
  projectId: string;
  name: string;
  description: string;
  showInAllWorkspaces: boolean;
}

export async function updateProject({ projectId, name, description, showInAllWorkspaces }: ProjectUpdate): Promise<void> {
  const database = await boardDatabase();
  await database.execute(
    "UPDATE projects SET name = $1, description = $2, show_in_all_workspaces = $3, updated_at = $4 WHERE id = $5",
    [name.trim(), description.trim(), showInAllWorkspaces ? 1 : 0, nowIso(), projectId],
  );
}

export async function setProjectAccent(projectId: string, accent: string): Promise<void> {
  const database = await boardDatabase();
  await database.execute("UPDATE projects SET accent = $1, updated_at = $2 WHERE id = $3", [accent || DEFAULT_PROJECT_ACCENT, nowIso(), projectId]);
}

/**
 * Deletes a workspace with its columns and tasks, recording every removed row first:
 * also the tasks of its sub-workspaces that stand in its columns, which the cascade
 * from the columns removes. Sub-workspaces stay, as top-level workspaces.
 */
export async function deleteProject(projectId: string): Promise<void> {
  await inBoardTransaction(async (database) => {
    const doomedTasks = `SELECT id FROM tasks WHERE project_id = $1
      OR column_id IN (SELECT id FROM board_columns WHERE project_id = $1)`;
    await recordDeletionsForQuery(
      database,
      "task_checklist_items",
      `SELECT id FROM task_checklist_items WHERE task_id IN (${doomedTasks})`,
      [projectId],
    );
    const taskIds = await recordDeletionsForQuery(database, "tasks", doomedTasks, [projectId]);
    await recordDeletionsForQuery(database, "board_columns", "SELECT id FROM board_columns WHERE project_id = $1", [
      projectId,
    ]);
    await recordDeletionsForQuery(database, "projects", "SELECT id FROM projects WHERE id = $1", [projectId]);
    if (taskIds.length > 0) {
      await database.execute(`DELETE FROM tasks WHERE id IN (SELECT value FROM json_each($1))`, [JSON.stringify(taskIds)]);
    }
    await database.execute("DELETE FROM board_columns WHERE project_id = $1", [projectId]);
    await database.execute("DELETE FROM projects WHERE id = $1", [projectId]);
  });
}

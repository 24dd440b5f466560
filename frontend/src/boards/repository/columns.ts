import type { SqlDatabase } from "../../host";
import { nowIso, recordDeletion } from "../../data";
import { ARCHIVE_COLUMN_NAME, DEFAULT_COLUMN_COLOR, DEFAULT_COLUMN_ICON } from "../constants";
import { boardDatabase, inBoardTransaction, newId, trimmedOr } from "./database";
import { columnTaskIds, renumberColumnIds, renumberTaskIds } from "./renumber";

interface ColumnRow {
  id: string;
  project_id: string;
  name: string;
  position: number;
}

async function workspaceColumns(database: SqlDatabase, projectId: string): Promise<ColumnRow[]> {
  return database.select<ColumnRow>(
    "SELECT id, project_id, name, position FROM board_columns WHERE project_id = $1 ORDER BY position, id",
    [projectId],
  );
}

/** The workspace's columns with the archive taken out and put last. */
function archiveLast(ids: readonly string[], archiveId: string | undefined): string[] {
  if (archiveId === undefined) return [...ids];
  return [...ids.filter((id) => id !== archiveId), archiveId];
}

export interface NewBoardColumn {
  projectId: string;
  name: string;
  color?: string;
  icon?: string;
}

/** Adds a column just before the workspace's archive (or at the end without one); returns its id. */
export async function createBoardColumn({ projectId, name, color, icon }: NewBoardColumn): Promise<string> {
  const id = newId();
  await inBoardTransaction(async (database) => {
    const columns = await workspaceColumns(database, projectId);
    const archive = columns.find((column) => column.name === ARCHIVE_COLUMN_NAME);
    const position = archive
      ? archive.position
      : columns.reduce((max, column) => Math.max(max, column.position), -1) + 1;
    await database.execute(
      `INSERT INTO board_columns (id, project_id, name, color, icon, position, updated_at)
       VALUES ($1, $2, $3, $4, $5, $6, $7)`,
      [id, projectId, name.trim(), trimmedOr(color, DEFAULT_COLUMN_COLOR), trimmedOr(icon, DEFAULT_COLUMN_ICON), position, nowIso()],
    );
    if (archive) {
      const others = columns.filter((column) => column !== archive).map((column) => column.id);
      await renumberColumnIds(database, projectId, [...others, id, archive.id]);
    }
  });
  return id;
}

export interface BoardColumnUpdate {
  columnId: string;
  name: string;
  color?: string;
  icon?: string;
}

/** Changes a column; the archive and missing columns stay as they are. */
export async function updateBoardColumn({ columnId, name, color, icon }: BoardColumnUpdate): Promise<void> {
  const database = await boardDatabase();
  await database.execute(
    `UPDATE board_columns SET name = $1, color = $2, icon = $3, updated_at = $4
     WHERE id = $5 AND name <> $6`,
    [name.trim(), trimmedOr(color, DEFAULT_COLUMN_COLOR), trimmedOr(icon, DEFAULT_COLUMN_ICON), nowIso(), columnId, ARCHIVE_COLUMN_NAME],
  );
}

/** Writes the given order; the workspace's archive always goes last. */
export async function reorderBoardColumns(projectId: string, columnIds: readonly string[]): Promise<void> {
  const database = await boardDatabase();
  const columns = await workspaceColumns(database, projectId);
  const archive = columns.find((column) => column.name === ARCHIVE_COLUMN_NAME);
  const owned = new Set(columns.map((column) => column.id));
  await renumberColumnIds(database, projectId, archiveLast(columnIds.filter((id) => owned.has(id)), archive?.id));
}

/** position = index for each listed column of the workspace. */
export async function renumberColumns(projectId: string, columnIds: readonly string[]): Promise<void> {
  await renumberColumnIds(await boardDatabase(), projectId, columnIds);
}

/**
 * Deletes a column after moving its tasks to the previous column (else the first other
 * one). Refused (false) for the archive, a missing column or a workspace's only column.
 */
export async function deleteBoardColumn(columnId: string): Promise<boolean> {
  return inBoardTransaction(async (database) => {
    const [column] = await database.select<ColumnRow>(
      "SELECT id, project_id, name, position FROM board_columns WHERE id = $1",
      [columnId],
    );
    if (!column || column.name === ARCHIVE_COLUMN_NAME) return false;
    const columns = await workspaceColumns(database, column.project_id);
    const others = columns.filter((candidate) => candidate.id !== columnId);
    if (others.length === 0) return false;
    const target = others.find((candidate) => candidate.position === column.position - 1) ?? others[0];

    const targetTasks = await columnTaskIds(database, target.id);
    const movedTasks = await columnTaskIds(database, columnId);
    if (movedTasks.length > 0) {
      await database.execute(`UPDATE tasks SET column_id = $1, updated_at = $2 WHERE column_id = $3`, [
        target.id,
        nowIso(),
        columnId,
      ]);
      await renumberTaskIds(database, [...targetTasks, ...movedTasks]);
    }
    await recordDeletion(database, "board_columns", columnId);
    await database.execute("DELETE FROM board_columns WHERE id = $1", [columnId]);
    await renumberColumnIds(
      database,
      column.project_id,
      others.map((candidate) => candidate.id),
    );
    return true;
  });
}

import { isArchiveColumn } from "./constants";
import type { BoardColumn, Project } from "./types";

export interface TreeProject {
  project: Project;
  depth: 0 | 1;
}

const byCreation = (a: Project, b: Project) => (a.createdAt < b.createdAt ? -1 : a.createdAt > b.createdAt ? 1 : a.id < b.id ? -1 : 1);

/** Top-level workspaces oldest first, each followed by its sub-workspaces, oldest first. */
export function workspaceTree(projects: readonly Project[]): TreeProject[] {
  const ids = new Set(projects.map((project) => project.id));
  const isTop = (project: Project) => project.parentProjectId === null || !ids.has(project.parentProjectId);
  const tree: TreeProject[] = [];
  for (const top of projects.filter(isTop).sort(byCreation)) {
    tree.push({ project: top, depth: 0 });
    for (const child of projects.filter((project) => !isTop(project) && project.parentProjectId === top.id).sort(byCreation)) {
      tree.push({ project: child, depth: 1 });
    }
  }
  return tree;
}

/** The workspace whose columns a workspace uses: its parent, else itself. */
export function columnOwnerId(project: Project): string {
  return project.parentProjectId ?? project.id;
}

/** The owner's columns by position. */
export function ownerColumns(columns: readonly BoardColumn[], ownerId: string): BoardColumn[] {
  return columns.filter((column) => column.projectId === ownerId).sort((a, b) => a.position - b.position);
}

export interface WorkspaceTarget {
  project: Project;
  depth: number;
  /** The column the task would land in; null when the owner has none. */
  column: BoardColumn | null;
}

/**
 * Where a task would land in each workspace: with the same column owner, its current
 * column (else the owner's first); elsewhere the owner's first column that is not the
 * archive, else its first column.
 */
export function workspaceTargets(
  tree: readonly TreeProject[],
  columns: readonly BoardColumn[],
  currentOwnerId: string,
  currentColumnId: string,
): WorkspaceTarget[] {
  return tree.map(({ project, depth }) => {
    const owned = ownerColumns(columns, columnOwnerId(project));
    let column: BoardColumn | null;
    if (columnOwnerId(project) === currentOwnerId) {
      column = owned.find((candidate) => candidate.id === currentColumnId) ?? owned[0] ?? null;
    } else {
      column = owned.find((candidate) => !isArchiveColumn(candidate)) ?? owned[0] ?? null;
    }
    return { project, depth, column };
  });
}

/** Whether a task's column has a next column in its workspace, as advancing it needs. */
export function hasNextPhase(columns: readonly BoardColumn[], task: { columnId: string; projectId: string }): boolean {
  const column = columns.find((candidate) => candidate.id === task.columnId);
  const phases = ownerColumns(columns, column?.projectId ?? task.projectId);
  const index = phases.findIndex((candidate) => candidate.id === task.columnId);
  return index >= 0 && index < phases.length - 1;
}

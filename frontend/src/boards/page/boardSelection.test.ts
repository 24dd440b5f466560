import { describe, expect, it } from "vitest";
import type { BoardColumn, BoardData, Project, Task } from "../types";
import { workspaceTree } from "../workspaces";
import { aggregateColumns, selectBoard } from "./boardSelection";

function project(id: string, createdAt: string, parentProjectId: string | null = null, showInAllWorkspaces = true): Project {
  return { id, name: id, description: "", parentProjectId, showInAllWorkspaces, accent: "#000000", icon: "", status: "active", createdAt };
}
function column(id: string, projectId: string, name: string, position: number, color = "#111111"): BoardColumn {
  return { id, projectId, name, color, icon: "ring", position };
}
function task(id: string, projectId: string, columnId: string, createdAt = "2026-01-01T00:00:00.000Z"): Task {
  return { id, projectId, columnId, title: id, notes: "", effort: "Nessuna", lane: "general", position: 0, startDate: null, dueDate: null, timelineColor: null, createdAt, updatedAt: createdAt };
}

const projects = [
  project("work", "2026-01-01"),
  project("home", "2026-01-03"),
  project("child", "2026-01-04", "work"),
  project("hidden-from-all", "2026-01-05", null, false),
];
const columns = [
  column("w-todo", "work", "Da fare", 0, "#aaaaaa"),
  column("w-doing", "work", "In corso", 1),
  column("w-done", "work", "Completato", 2),
  column("w-archive", "work", "Archiviato", 3),
  column("h-todo", "home", "Da fare", 0, "#bbbbbb"),
  column("h-review", "home", "In revisione", 1),
  column("x-only", "hidden-from-all", "Privata", 0),
];
const data: BoardData = {
  projects,
  columns,
  tasks: [
    task("w1", "work", "w-todo"),
    task("c1", "child", "w-doing"),
    task("done", "work", "w-done"),
    task("old-archived", "work", "w-archive", "2026-01-01T00:00:00.000Z"),
    task("new-archived", "child", "w-archive", "2026-02-01T00:00:00.000Z"),
    task("h1", "home", "h-review"),
    task("private", "hidden-from-all", "x-only"),
    task("lost", "home", "missing-column"),
  ],
  checklistItems: [],
};

describe("all-workspaces columns", () => {
  it("sorts every column by position and merges by name: first occurrence places, last one colours", () => {
    expect(aggregateColumns(projects, columns, []).map((entry) => [entry.id, entry.position, entry.color])).toEqual([
      ["all:Da fare", 0, "#bbbbbb"],
      ["all:In corso", 1, "#111111"],
      ["all:In revisione", 2, "#111111"],
      ["all:Completato", 3, "#111111"],
      ["all:Archiviato", 4, "#111111"],
    ]);
  });

  it("follows the stored order first, ignoring unknown and repeated names", () => {
    expect(aggregateColumns(projects, columns, ["In revisione", "ghost", "Completato", "In revisione"]).map((entry) => entry.name)).toEqual([
      "In revisione",
      "Completato",
      "Da fare",
      "In corso",
      "Archiviato",
    ]);
  });
});

describe("selection", () => {
  it("shows a workspace with its visible sub-workspaces on its own columns", () => {
    const shown = selectBoard(data, "work", [], []);
    expect(shown.columns.map((entry) => entry.id)).toEqual(["w-todo", "w-doing", "w-done", "w-archive"]);
    expect(shown.phases.map((entry) => entry.id)).toEqual(["w-todo", "w-doing", "w-done"]);
    expect(shown.boardTasks.map((entry) => entry.id).sort()).toEqual(["c1", "done", "new-archived", "old-archived", "w1"]);
    expect(shown.timelineTasks.map((entry) => entry.id).sort()).toEqual(["c1", "done", "w1"]);
    expect(shown.todoTasks.map((entry) => entry.id).sort()).toEqual(["c1", "w1"]);
    expect(shown.archiveTasks.map((entry) => entry.id)).toEqual(["new-archived", "old-archived"]);
  });

  it("hides a hidden sub-workspace from its parent but not from itself", () => {
    expect(selectBoard(data, "work", ["child"], []).boardTasks.map((entry) => entry.id)).not.toContain("c1");
    const child = selectBoard(data, "child", ["child"], []);
    expect(child.boardTasks.map((entry) => entry.id).sort()).toEqual(["c1", "new-archived"]);
    expect(child.ownerId).toBe("work");
  });

  it("gathers the all-workspaces board from workspaces shown in all, into merged columns", () => {
    const all = selectBoard(data, "__all__", [], []);
    expect(all.isAll).toBe(true);
    const placed = Object.fromEntries(all.boardTasks.map((entry) => [entry.id, entry.columnId]));
    expect(placed).toEqual({
      w1: "all:Da fare",
      c1: "all:In corso",
      done: "all:Completato",
      "old-archived": "all:Archiviato",
      "new-archived": "all:Archiviato",
      h1: "all:In revisione",
      lost: "all:Backlog",
    });
    expect(all.archiveTasks.map((entry) => entry.id)).toEqual(["new-archived", "old-archived"]);
  });

  it("orders the workspace tree oldest first with children under their parent", () => {
    expect(workspaceTree(projects).map((entry) => [entry.project.id, entry.depth])).toEqual([
      ["work", 0],
      ["child", 1],
      ["home", 0],
      ["hidden-from-all", 0],
    ]);
  });
});

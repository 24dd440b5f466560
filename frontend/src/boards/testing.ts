// Board records for tests, with every field filled in.
import type { BoardColumn, Project, Task } from "./types";

export function testProject(id: string, fields: Partial<Project> = {}): Project {
  return {
    id,
    name: id,
    description: "",
    parentProjectId: null,
    showInAllWorkspaces: true,
    accent: "#80614d",
    icon: "💼",
    status: "active",
    createdAt: "2026-01-01T00:00:00.000Z",
    ...fields,
  };
}

export function testColumn(id: string, projectId: string, name: string, position: number): BoardColumn {
  return { id, projectId, name, color: "#5450ff", icon: "circle-solid", position };
}

export function testTask(id: string, fields: Partial<Task> = {}): Task {
  return {
    id,
    projectId: "p1",
    columnId: "todo",
    title: id,
    notes: "",
    effort: "Nessuna",
    lane: "general",
    position: 0,
    startDate: null,
    dueDate: null,
    timelineColor: null,
    createdAt: "2026-01-01T00:00:00.000Z",
    updatedAt: "2026-01-01T00:00:00.000Z",
    ...fields,
  };
}

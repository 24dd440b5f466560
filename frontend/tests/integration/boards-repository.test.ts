// The board repositories on a real database through the real host.
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import type { SqlDatabase } from "../../src/host";
import { installMemoryStorage, removeLocalStorage } from "../memory-storage";
import { startHarness, type Harness } from "../harness";

type Repository = typeof import("../../src/boards/repository");
type DataLayer = typeof import("../../src/data");

interface Page {
  repo: Repository;
  data: DataLayer;
  db: SqlDatabase;
}

let host: Harness;
let page: Page;

// A page load on a new profile of its own (or on the base database without local storage).
async function openPage(profile: string | null): Promise<Page> {
  vi.resetModules();
  if (profile === null) removeLocalStorage();
  else installMemoryStorage();
  const data = await import("../../src/data");
  if (profile !== null) data.createDatabaseProfile(profile);
  const repo = await import("../../src/boards/repository");
  const db = await data.loadActiveDatabase();
  return { repo, data, db };
}

beforeAll(async () => {
  host = await startHarness();
  page = await openPage("Bacheche");
});
afterAll(async () => {
  removeLocalStorage();
  await host.stop();
});

const positions = async (table: "tasks" | "board_columns", where: string, values: unknown[]) =>
  (await page.db.select<{ id: string; position: number }>(`SELECT id, position FROM ${table} WHERE ${where} ORDER BY position`, values as never));

const columnOrder = async (projectId: string) =>
  (await positions("board_columns", "project_id = $1", [projectId])).map((row) => [row.id, row.position]);

const taskOrder = async (columnId: string) =>
  (await positions("tasks", "column_id = $1", [columnId])).map((row) => [row.id, row.position]);

const deletionRecords = async (table: string) =>
  (await page.db.select<{ row_id: string }>("SELECT row_id FROM sync_deletions WHERE table_name = $1 ORDER BY row_id", [table])).map(
    (row) => row.row_id,
  );

async function workspace(name = "Progetto") {
  const id = await page.repo.createProject({ name });
  const columns = (await page.db.select<{ id: string; name: string }>(
    "SELECT id, name FROM board_columns WHERE project_id = $1 ORDER BY position",
    [id],
  )) as { id: string; name: string }[];
  return { id, columns };
}

async function tasksIn(projectId: string, columnId: string, titles: string[]) {
  const ids: string[] = [];
  for (const title of titles) ids.push(await page.repo.createTask({ projectId, columnId, title }));
  return ids;
}

describe("seed", () => {
  it.each([
    ["a new profile", "Nuovo"],
    ["the base database", null],
  ])("gives %s one workspace Lavoro with three phases and one task, however often it loads", async (_case, profile) => {
    const fresh = await openPage(profile);
    const [first] = await Promise.all([fresh.repo.loadBoardData(), fresh.repo.loadBoardData()]);
    const again = await fresh.repo.loadBoardData();
    for (const data of [first, again]) {
      expect(data.projects.map((project) => [project.id, project.name, project.icon, project.accent])).toEqual([
        ["00000000-0000-4000-8000-000000000101", "Lavoro", "\u{1F4BC}", "#80614d"],
      ]);
      expect(data.columns.map((column) => [column.name, column.color, column.icon, column.position])).toEqual([
        ["Da fare", "#6f6f76", "circle-dashed", 0],
        ["In corso", "#5450ff", "circle-solid", 1],
        ["Completato", "#00b886", "diamond-solid", 2],
      ]);
      expect(data.tasks.map((task) => [task.title, task.columnId, task.effort, task.position])).toEqual([
        ["Evento di esempio", "00000000-0000-4000-8000-000000000102", "Nessuna", 0],
      ]);
    }
  });

  it("comes back with its fixed ids after the last workspace is deleted", async () => {
    const fresh = await openPage("Ricomincia");
    const seeded = await fresh.repo.loadBoardData();
    await fresh.repo.deleteProject(seeded.projects[0].id);
    const reseeded = await fresh.repo.loadBoardData();
    expect(reseeded.projects.map((project) => project.id)).toEqual([seeded.projects[0].id]);
    expect(reseeded.tasks).toHaveLength(1);
  });
});

describe("workspaces", () => {
  it("creates top-level workspaces with the default phases and sub-workspaces without", async () => {
    const parent = await page.repo.createProject({ name: "  Studio  ", description: "  esami  " });
    const child = await page.repo.createProject({ name: "Tesi", parentProjectId: parent });
    const data = await page.repo.loadBoardData();
    const [p, c] = [parent, child].map((id) => data.projects.find((project) => project.id === id)!);
    expect([p.name, p.description, p.parentProjectId, p.showInAllWorkspaces, p.icon]).toEqual([
      "Studio",
      "esami",
      null,
      true,
      "\u{1F4DA}",
    ]);
    expect(["#80614d", "#6d7d63", "#a1644c", "#6c5f86"]).toContain(p.accent);
    expect(c.parentProjectId).toBe(parent);
    expect(data.columns.filter((column) => column.projectId === parent).map((column) => column.name)).toEqual([
      "Da fare",
      "In corso",
      "Completato",
    ]);
    expect(data.columns.filter((column) => column.projectId === child)).toEqual([]);
  });

  it("renames, changes the flag and the accent", async () => {
    const { id } = await workspace("Vecchio");
    await page.repo.updateProject({ projectId: id, name: " Nuovo nome ", description: " d ", showInAllWorkspaces: false });
    await page.repo.setProjectAccent(id, "");
    const [row] = await page.db.select("SELECT name, description, show_in_all_workspaces, accent FROM projects WHERE id = $1", [id]);
    expect(row).toEqual({ name: "Nuovo nome", description: "d", show_in_all_workspaces: 0, accent: "#80614d" });
  });

  it("deletes a workspace with its phases, tasks and checklists, recording every row, and keeps sub-workspaces", async () => {
    const { id, columns } = await workspace("Da eliminare");
    const child = await page.repo.createProject({ name: "Figlio", parentProjectId: id });
    const [own] = await tasksIn(id, columns[0].id, ["proprio"]);
    const [childTask] = await tasksIn(child, columns[1].id, ["del figlio"]);
    const item = await page.repo.createChecklistItem(own, "punto");
    const childItem = await page.repo.createChecklistItem(childTask, "punto del figlio");
    await page.repo.deleteProject(id);

    expect(await page.db.select("SELECT id FROM projects WHERE id = $1", [id])).toEqual([]);
    expect(await page.db.select("SELECT parent_project_id FROM projects WHERE id = $1", [child])).toEqual([
      { parent_project_id: null },
    ]);
    expect(await page.db.select("SELECT id FROM tasks WHERE id IN ($1, $2)", [own, childTask])).toEqual([]);
    expect(await page.db.select("SELECT id FROM task_checklist_items WHERE id IN ($1, $2)", [item, childItem])).toEqual([]);
    expect(await deletionRecords("projects")).toContain(id);
    expect(await deletionRecords("projects")).not.toContain(child);
    expect(await deletionRecords("board_columns")).toEqual(expect.arrayContaining(columns.map((column) => column.id)));
    expect(await deletionRecords("tasks")).toEqual(expect.arrayContaining([own, childTask]));
    expect(await deletionRecords("task_checklist_items")).toEqual(expect.arrayContaining([item, childItem]));
  });
});

describe("phases", () => {
  it("adds a phase just before the archive and keeps the archive last on reorder", async () => {
    const { id, columns } = await workspace();
    const archive = await page.repo.createBoardColumn({ projectId: id, name: "Archiviato" });
    const review = await page.repo.createBoardColumn({ projectId: id, name: " In revisione ", color: " ", icon: "" });
    expect(await columnOrder(id)).toEqual([
      [columns[0].id, 0],
      [columns[1].id, 1],
      [columns[2].id, 2],
      [review, 3],
      [archive, 4],
    ]);
    const [row] = await page.db.select("SELECT name, color, icon FROM board_columns WHERE id = $1", [review]);
    expect(row).toEqual({ name: "In revisione", color: "#5450ff", icon: "circle-solid" });

    await page.repo.reorderBoardColumns(id, [archive, review, columns[2].id, columns[1].id, columns[0].id]);
    expect((await columnOrder(id)).map(([columnId]) => columnId)).toEqual([
      review,
      columns[2].id,
      columns[1].id,
      columns[0].id,
      archive,
    ]);
  });

  it("edits a phase but never the archive", async () => {
    const { id, columns } = await workspace();
    const archive = await page.repo.createBoardColumn({ projectId: id, name: "Archiviato" });
    await page.repo.updateBoardColumn({ columnId: columns[0].id, name: " Idee ", color: "#123456", icon: "ring" });
    await page.repo.updateBoardColumn({ columnId: archive, name: "Altro", color: "#000000", icon: "ring" });
    const rows = await page.db.select("SELECT name, color, icon FROM board_columns WHERE id IN ($1, $2) ORDER BY position", [
      columns[0].id,
      archive,
    ]);
    expect(rows).toEqual([
      { name: "Idee", color: "#123456", icon: "ring" },
      { name: "Archiviato", color: "#5450ff", icon: "circle-solid" },
    ]);
  });

  it("deletes a phase by moving its tasks after those of the previous phase", async () => {
    const { id, columns } = await workspace();
    const todo = await tasksIn(id, columns[0].id, ["a", "b"]);
    const doing = await tasksIn(id, columns[1].id, ["c", "d"]);
    expect(await page.repo.deleteBoardColumn(columns[1].id)).toBe(true);
    expect(await taskOrder(columns[0].id)).toEqual([...todo, ...doing].map((taskId, position) => [taskId, position]));
    expect(await columnOrder(id)).toEqual([
      [columns[0].id, 0],
      [columns[2].id, 1],
    ]);
    expect(await deletionRecords("board_columns")).toContain(columns[1].id);
  });

  it("refuses to delete the archive, the only phase or a missing one", async () => {
    const { id, columns } = await workspace();
    const archive = await page.repo.createBoardColumn({ projectId: id, name: "Archiviato" });
    expect(await page.repo.deleteBoardColumn(archive)).toBe(false);
    expect(await page.repo.deleteBoardColumn("missing")).toBe(false);
    expect(await page.repo.deleteBoardColumn(columns[0].id)).toBe(true);
    expect(await page.repo.deleteBoardColumn(columns[1].id)).toBe(true);
    expect(await page.repo.deleteBoardColumn(columns[2].id)).toBe(true);
    const { columns: single, id: other } = await workspace();
    await page.repo.deleteBoardColumn(single[0].id);
    await page.repo.deleteBoardColumn(single[1].id);
    expect(await page.repo.deleteBoardColumn(single[2].id)).toBe(false);
    expect(await columnOrder(other)).toEqual([[single[2].id, 0]]);
  });
});

describe("tasks", () => {
  it("appends tasks with trimmed texts and defaults", async () => {
    const { id, columns } = await workspace();
    const first = await page.repo.createTask({
      projectId: id,
      columnId: columns[0].id,
      title: "  Titolo ",
      notes: " <p>n</p> ",
      effort: "  ",
      lane: "",
      startDate: "",
      dueDate: "2026-03-04",
      timelineColor: "  ",
    });
    const second = await page.repo.createTask({ projectId: id, columnId: columns[0].id, title: "Due", effort: "Alta" });
    const rows = await page.db.select(
      "SELECT id, title, notes, effort, lane, position, start_date, due_date, timeline_color FROM tasks WHERE column_id = $1 ORDER BY position",
      [columns[0].id],
    );
    expect(rows).toEqual([
      { id: first, title: "Titolo", notes: "<p>n</p>", effort: "Nessuna", lane: "general", position: 0, start_date: null, due_date: "2026-03-04", timeline_color: null },
      { id: second, title: "Due", notes: "", effort: "Alta", lane: "general", position: 1, start_date: null, due_date: null, timeline_color: null },
    ]);
  });

  it.each<[string, number, number, string[]]>([
    ["to the end, clamping a large index", 0, 10, ["b", "c", "a"]],
    ["to the start, clamping a negative index", 2, -3, ["c", "a", "b"]],
    ["to the middle", 0, 1, ["b", "a", "c"]],
    ["onto its own place", 1, 1, ["a", "b", "c"]],
  ])("moves a task within its column %s", async (_case, from, index, expected) => {
    const { id, columns } = await workspace();
    const ids = await tasksIn(id, columns[0].id, ["a", "b", "c"]);
    await page.repo.moveTask(ids[from], columns[0].id, index);
    const byId = new Map(ids.map((taskId, i) => [taskId, "abc"[i]]));
    expect((await taskOrder(columns[0].id)).map(([taskId, position]) => [byId.get(taskId as string), position])).toEqual(
      expected.map((title, position) => [title, position]),
    );
  });

  it("moves a task between columns, closing the gap in the old one", async () => {
    const { id, columns } = await workspace();
    const [a, b, c] = await tasksIn(id, columns[0].id, ["a", "b", "c"]);
    const [d, e] = await tasksIn(id, columns[1].id, ["d", "e"]);
    await page.repo.moveTask(b, columns[1].id, 1);
    expect(await taskOrder(columns[0].id)).toEqual([
      [a, 0],
      [c, 1],
    ]);
    expect(await taskOrder(columns[1].id)).toEqual([
      [d, 0],
      [b, 1],
      [e, 2],
    ]);
    await page.repo.moveTask("missing", columns[1].id, 0);
    expect(await taskOrder(columns[1].id)).toHaveLength(3);
  });

  it("closes the gap a deleted task left with the next move in that column", async () => {
    const { id, columns } = await workspace();
    const [a, b, c] = await tasksIn(id, columns[0].id, ["a", "b", "c"]);
    const item = await page.repo.createChecklistItem(b, "voce");
    await page.repo.deleteTask(b);
    expect(await taskOrder(columns[0].id)).toEqual([
      [a, 0],
      [c, 2],
    ]);
    expect(await deletionRecords("tasks")).toContain(b);
    expect(await deletionRecords("task_checklist_items")).toContain(item);
    expect(await page.db.select("SELECT id FROM task_checklist_items WHERE id = $1", [item])).toEqual([]);
    await page.repo.moveTask(c, columns[0].id, 0);
    expect(await taskOrder(columns[0].id)).toEqual([
      [c, 0],
      [a, 1],
    ]);
  });

  it("advances a task phase by phase into the archive, and not beyond the last phase", async () => {
    const { id, columns } = await workspace();
    const [task] = await tasksIn(id, columns[1].id, ["avanti"]);
    await tasksIn(id, columns[2].id, ["già lì"]);
    expect(await page.repo.advanceTask(task)).toBe(true);
    expect(await taskOrder(columns[2].id)).toEqual([
      [expect.any(String), 0],
      [task, 1],
    ]);
    expect(await page.repo.advanceTask(task)).toBe(false);
    const archive = await page.repo.createBoardColumn({ projectId: id, name: "Archiviato" });
    expect(await page.repo.advanceTask(task)).toBe(true);
    expect(await taskOrder(archive)).toEqual([[task, 0]]);
    expect(await page.repo.advanceTask("missing")).toBe(false);
  });

  it("advances a sub-workspace's task through its parent's phases", async () => {
    const { id, columns } = await workspace();
    const child = await page.repo.createProject({ name: "Figlio", parentProjectId: id });
    const [task] = await tasksIn(child, columns[0].id, ["del figlio"]);
    expect(await page.repo.advanceTask(task)).toBe(true);
    expect(await page.db.select("SELECT project_id, column_id FROM tasks WHERE id = $1", [task])).toEqual([
      { project_id: child, column_id: columns[1].id },
    ]);
  });

  it("moves a task to another workspace and column, renumbering both columns", async () => {
    const source = await workspace("Sorgente");
    const target = await workspace("Destinazione");
    const [a, b] = await tasksIn(source.id, source.columns[0].id, ["a", "b"]);
    const [c] = await tasksIn(target.id, target.columns[2].id, ["c"]);
    await page.repo.moveTaskToProject(a, target.id, target.columns[2].id);
    expect(await page.db.select("SELECT project_id, column_id FROM tasks WHERE id = $1", [a])).toEqual([
      { project_id: target.id, column_id: target.columns[2].id },
    ]);
    expect(await taskOrder(source.columns[0].id)).toEqual([[b, 0]]);
    expect(await taskOrder(target.columns[2].id)).toEqual([
      [c, 0],
      [a, 1],
    ]);
  });

  it("marks a move to a sub-workspace within the same column as changed", async () => {
    const { id, columns } = await workspace();
    const child = await page.repo.createProject({ name: "Figlio", parentProjectId: id });
    const [task] = await tasksIn(id, columns[0].id, ["resta"]);
    await page.db.execute("UPDATE tasks SET updated_at = '2020-01-01T00:00:00.000Z' WHERE id = $1", [task]);
    await page.repo.moveTaskToProject(task, child, columns[0].id);
    const [row] = await page.db.select<{ project_id: string; updated_at: string }>(
      "SELECT project_id, updated_at FROM tasks WHERE id = $1",
      [task],
    );
    expect(row.project_id).toBe(child);
    expect(row.updated_at > "2020-01-01T00:00:00.000Z").toBe(true);
  });

  it("saves fields with and without notes, and the priority alone", async () => {
    const { id, columns } = await workspace();
    const [task] = await tasksIn(id, columns[0].id, ["prima"]);
    await page.repo.updateTask({
      taskId: task,
      title: " dopo ",
      notes: " <p>nota</p> ",
      effort: "Urgente",
      columnId: columns[1].id,
      startDate: "2026-01-02",
      dueDate: "2026-01-05",
      timelineColor: "#abc",
    });
    await page.repo.updateTaskFields({
      taskId: task,
      title: "ancora",
      effort: "",
      columnId: columns[1].id,
      startDate: null,
      dueDate: "2026-01-06",
      timelineColor: null,
    });
    const [row] = await page.db.select(
      "SELECT title, notes, effort, column_id, start_date, due_date, timeline_color FROM tasks WHERE id = $1",
      [task],
    );
    expect(row).toEqual({
      title: "ancora",
      notes: "<p>nota</p>",
      effort: "Nessuna",
      column_id: columns[1].id,
      start_date: null,
      due_date: "2026-01-06",
      timeline_color: null,
    });
    await page.repo.setTaskPriority(task, "Bassa");
    expect(await page.db.select("SELECT effort FROM tasks WHERE id = $1", [task])).toEqual([{ effort: "Bassa" }]);
  });

  it("keeps the positions whole when a move fails half-way", async () => {
    const { id, columns } = await workspace();
    const ids = await tasksIn(id, columns[0].id, ["a", "b", "c"]);
    // The target column's renumbering fails once the column has changed.
    await page.db.execute(
      `CREATE TRIGGER fail_renumber BEFORE UPDATE OF position ON tasks WHEN NEW.column_id = '${columns[1].id}'
       BEGIN SELECT RAISE(ABORT, 'renumber failed'); END`,
    );
    try {
      await expect(page.repo.moveTask(ids[0], columns[1].id, 0)).rejects.toMatch(/renumber failed/);
    } finally {
      await page.db.execute("DROP TRIGGER fail_renumber");
    }
    expect(await taskOrder(columns[0].id)).toEqual(ids.map((taskId, position) => [taskId, position]));
    expect(await taskOrder(columns[1].id)).toEqual([]);
  });
});

describe("checklist", () => {
  it("adds items at the end, ignores blank labels and renumbers after a delete", async () => {
    const { id, columns } = await workspace();
    const [task] = await tasksIn(id, columns[0].id, ["con lista"]);
    expect(await page.repo.createChecklistItem(task, "   ")).toBeNull();
    const items = [];
    for (const label of [" uno ", "due", "tre"]) items.push((await page.repo.createChecklistItem(task, label))!);
    await page.repo.setChecklistItemCompleted(items[2], true);
    await page.repo.setChecklistItemDueDate(items[2], "2026-05-01");
    await page.repo.deleteChecklistItem(items[1]);
    const data = await page.repo.loadBoardData();
    expect(
      data.checklistItems.filter((item) => item.taskId === task).map((item) => [item.label, item.position, item.completed, item.dueDate]),
    ).toEqual([
      ["uno", 0, 0, null],
      ["tre", 1, 1, "2026-05-01"],
    ]);
    expect(await deletionRecords("task_checklist_items")).toContain(items[1]);
    await page.repo.setChecklistItemDueDate(items[2], null);
    expect(await page.db.select("SELECT due_date FROM task_checklist_items WHERE id = $1", [items[2]])).toEqual([{ due_date: null }]);
  });
});

describe("loading", () => {
  it("orders workspaces newest first, columns by position and tasks by column and position", async () => {
    const older = await workspace("Prima");
    await new Promise((resolve) => setTimeout(resolve, 3));
    const newer = await workspace("Dopo");
    const ids = await tasksIn(newer.id, newer.columns[0].id, ["x", "y"]);
    await page.repo.moveTask(ids[1], newer.columns[0].id, 0);
    const data = await page.repo.loadBoardData();
    const order = data.projects.map((project) => project.id);
    expect(order.indexOf(newer.id)).toBeLessThan(order.indexOf(older.id));
    expect(data.tasks.filter((task) => task.columnId === newer.columns[0].id).map((task) => task.id)).toEqual([ids[1], ids[0]]);
    expect(data.columns.filter((column) => column.projectId === newer.id).map((column) => column.position)).toEqual([0, 1, 2]);
  });
});

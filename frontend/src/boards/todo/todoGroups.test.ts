import { describe, expect, it } from "vitest";
import type { ChecklistItem, Task } from "../types";
import { buildTodoGroups, dueDateBadge } from "./todoGroups";

const today = new Date(2026, 2, 27, 15, 30);

function task(id: string, title: string): Task {
  return { id, projectId: "p", columnId: "c", title, notes: "", effort: "Nessuna", lane: "general", position: 0, startDate: null, dueDate: null, timelineColor: null, createdAt: "", updatedAt: "" };
}
function item(id: string, taskId: string, position: number, dueDate: string | null, completed: 0 | 1 = 0): ChecklistItem {
  return { id, taskId, label: id, completed, dueDate, position, createdAt: "" };
}

describe("due date badge", () => {
  it.each<[string | null, string, string | null, number | undefined]>([
    [null, "neutral", "board.todo.noDate", undefined],
    ["2026-03-26", "late", "board.todo.late", undefined],
    ["2026-03-27", "today", "board.todo.today", undefined],
    ["2026-03-28", "soon", "board.todo.tomorrow", undefined],
    ["2026-03-30", "soon", "board.todo.inDays", 3],
    ["2026-04-03", "soon", "board.todo.inDays", 7],
    ["2026-04-04", "future", null, undefined],
  ])("%s", (due, tone, key, count) => {
    const badge = dueDateBadge(due, today);
    expect([badge.tone, badge.noteKey, badge.values?.count]).toEqual([tone, key, count]);
  });
});

describe("to-do groups", () => {
  const tasks = [task("t1", "Zeta"), task("t2", "Alfa"), task("t3", "Beta"), task("t4", "senza voci")];
  const items = [
    item("t1-undated", "t1", 0, null),
    item("t1-late", "t1", 1, "2026-04-02"),
    item("t1-done", "t1", 2, "2026-04-01", 1),
    item("t2-a", "t2", 0, "2026-04-02"),
    item("t3-undated", "t3", 0, null),
    item("other-task", "elsewhere", 0, "2026-01-01"),
  ];

  it("groups by task, orders items by date, open first, and groups by their first date then title", () => {
    const result = buildTodoGroups(tasks, items, { datedOnly: false, showCompleted: true });
    expect(result.groups.map((group) => [group.task.id, group.items.map((entry) => entry.id)])).toEqual([
      ["t1", ["t1-done", "t1-late", "t1-undated"]],
      ["t2", ["t2-a"]],
      ["t3", ["t3-undated"]],
    ]);
    expect(result.counted).toHaveLength(5);
  });

  it("hides completed items by default, keeps only dated ones on request, and breaks date ties by title", () => {
    const result = buildTodoGroups(tasks, items, { datedOnly: true, showCompleted: false });
    expect(result.groups.map((group) => [group.task.id, group.items.map((entry) => entry.id)])).toEqual([
      ["t2", ["t2-a"]],
      ["t1", ["t1-late"]],
    ]);
    expect(result.counted.map((entry) => entry.id).sort()).toEqual(["t1-done", "t1-late", "t2-a"]);
  });

  it("tells an empty list apart from a filtered one", () => {
    expect(buildTodoGroups(tasks, [], { datedOnly: false, showCompleted: false }).anyItems).toBe(false);
    const filtered = buildTodoGroups(tasks, [item("x", "t3", 0, null)], { datedOnly: true, showCompleted: false });
    expect([filtered.anyItems, filtered.groups.length]).toEqual([true, 0]);
  });
});

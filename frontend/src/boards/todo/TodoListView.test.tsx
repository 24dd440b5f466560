// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import { click, render, type Rendered } from "../../testing/render";
import type { ChecklistItem, Task } from "../types";
import { TodoListView } from "./TodoListView";

const task: Task = {
  id: "t1", projectId: "p", columnId: "c", title: "Report", notes: "", effort: "Nessuna", lane: "general", position: 0,
  startDate: null, dueDate: null, timelineColor: null, createdAt: "", updatedAt: "",
};
const item = (id: string, dueDate: string | null, completed: 0 | 1): ChecklistItem => ({ id, taskId: "t1", label: id, completed, dueDate, position: 0, createdAt: "" });

let view: Rendered | undefined;
afterEach(async () => {
  await view?.unmount();
  view = undefined;
});

async function show(items: ChecklistItem[]) {
  view = await render(
    <TodoListView
      tasks={[task]}
      checklistItems={items}
      projectNamesById={{ p: "Lavoro" }}
      projectAccentsById={{}}
      language="it"
      selectedTaskId={null}
      onSelectTask={vi.fn()}
      onToggleChecklistItem={vi.fn()}
      onDeleteChecklistItem={vi.fn()}
    />,
  );
}

const text = (css: string) => document.querySelector(css)?.textContent ?? null;
const datedOnly = () => click([...document.querySelectorAll("label")].find((label) => label.textContent === "Solo con data")!.querySelector("input"));

describe("to-do list", () => {
  it.each<[string, ChecklistItem[], string, string]>([
    ["an open item without a date", [item("a", null, 0)], "Nessuna voce con data", "Disattiva Solo con data per vedere anche le voci senza data."],
    ["only completed dated items", [item("a", "2026-03-02", 1), item("b", null, 0)], "Nessuna voce da completare", "Tutte le voci visibili sono già completate."],
  ])("says why the dated filter shows nothing: %s", async (_case, items, title, description) => {
    await show(items);
    await datedOnly();
    expect([text(".board-todo__empty h3"), text(".board-todo__empty h3 + p")]).toEqual([title, description]);
  });

  it("counts completed items in the header and in the row alike, also while they are hidden", async () => {
    await show([item("a", "2026-03-02", 1), item("b", null, 0), item("c", "2026-03-03", 0)]);
    expect(document.querySelectorAll(".board-todo__item")).toHaveLength(2);
    expect([text(".board-todo__progress strong"), text(".board-todo__count")]).toEqual(["1/3", "1/3"]);
  });
});

// @vitest-environment jsdom
import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { click, interact, render, type Rendered } from "../../testing/render";
import type { BoardColumn, ChecklistItem, Project, Task } from "../types";
import { testTask } from "../testing";
import { workspaceTree } from "../workspaces";
import { TaskDetailPanel, TITLE_AUTOSAVE_MS, type TaskDetailPanelProps } from "./TaskDetailPanel";

function project(id: string, parentProjectId: string | null = null, createdAt = "2026-01-01"): Project {
  return { id, name: id, description: "", parentProjectId, showInAllWorkspaces: true, accent: "#123456", icon: "", status: "active", createdAt };
}
const column = (id: string, projectId: string, name: string, position: number): BoardColumn => ({
  id,
  projectId,
  name,
  color: "#5450ff",
  icon: "ring",
  position,
});

const projects = [
  project("work"),
  project("child", "work", "2026-01-02"),
  project("archive-only", null, "2026-01-03"),
  project("empty", null, "2026-01-04"),
];
const columns = [
  column("todo", "work", "Da fare", 0),
  column("doing", "work", "In corso", 1),
  column("only-archive", "archive-only", "Archiviato", 0),
];

function task(patch: Partial<Task> = {}): Task {
  return testTask("t1", { projectId: "child", title: "Titolo", notes: "<p>nota</p>", effort: "Normale", ...patch });
}

let view: Rendered;
let props: TaskDetailPanelProps;

async function open(current: Task = task(), checklistItems: ChecklistItem[] = []) {
  props = {
    task: current,
    project: projects.find((entry) => entry.id === current.projectId) ?? null,
    projects: workspaceTree(projects),
    columns,
    checklistItems,
    language: "it",
    onClose: vi.fn(),
    onSave: vi.fn(),
    onAutoSave: vi.fn(),
    onMoveToProject: vi.fn(),
    onAdvance: vi.fn(),
    onDeleteTask: vi.fn(),
    onAddChecklistItem: vi.fn(),
    onToggleChecklistItem: vi.fn(),
    onUpdateChecklistItemDate: vi.fn(),
    onDeleteChecklistItem: vi.fn(),
  };
  view = await render(<TaskDetailPanel {...props} />);
}

const $ = <T extends Element = HTMLElement>(css: string) => document.querySelector<T>(css);
const buttons = (css: string) => [...document.querySelectorAll<HTMLButtonElement>(css)];

function typeInto(input: HTMLInputElement, value: string) {
  Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(input, value);
  input.dispatchEvent(new Event("input", { bubbles: true }));
}

const typeTitle = (value: string) => interact(() => typeInto($<HTMLInputElement>(".task-detail__title")!, value));
const wait = (ms: number) => act(async () => void vi.advanceTimersByTime(ms));

async function editNotes(html: string) {
  const surface = $(".task-notes__surface")!;
  await interact(() => {
    surface.innerHTML = html;
    surface.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

beforeEach(() => vi.useFakeTimers());
afterEach(async () => {
  await view.unmount();
  vi.useRealTimers();
});

describe("task detail", () => {
  it("autosaves the title once, 420 ms after the last keystroke", async () => {
    await open();
    for (const text of ["T", "Ti", "Tit", "Nuovo"]) {
      await typeTitle(text);
      await wait(TITLE_AUTOSAVE_MS - 100);
    }
    expect(props.onAutoSave).not.toHaveBeenCalled();
    await wait(100);
    expect(props.onAutoSave).toHaveBeenCalledTimes(1);
    expect(props.onAutoSave).toHaveBeenCalledWith({
      taskId: "t1",
      title: "Nuovo",
      effort: "Normale",
      columnId: "todo",
      startDate: null,
      dueDate: null,
      timelineColor: null,
    });
  });

  it("saves a chosen priority at once, without the notes", async () => {
    await open();
    await click(buttons(".task-detail .priority-pill")[0]);
    await click(buttons(".task-detail__menu-item").find((button) => button.textContent === "Urgente")!);
    expect(props.onAutoSave).toHaveBeenCalledWith(expect.objectContaining({ effort: "Urgente" }));
    expect(vi.mocked(props.onAutoSave).mock.calls[0][0]).not.toHaveProperty("notes");
    expect(props.onSave).not.toHaveBeenCalled();
  });

  it.each([
    ["changed notes are saved, cleaned, before closing", `<p style="color:red" onclick="x()">nuova</p>`, `<p>nuova</p>`],
    ["unchanged notes save nothing", null, null],
  ])("on closing: %s", async (_case, edit, saved) => {
    await open();
    if (edit !== null) await editNotes(edit);
    await click($(".task-detail .modal-close"));
    if (saved === null) expect(props.onSave).not.toHaveBeenCalled();
    else expect(props.onSave).toHaveBeenCalledWith(expect.objectContaining({ notes: saved, title: "Titolo" }));
    expect(props.onClose).toHaveBeenCalledTimes(1);
    expect(vi.mocked(props.onSave).mock.invocationCallOrder[0] ?? 0).toBeLessThan(vi.mocked(props.onClose).mock.invocationCallOrder[0]);
  });

  it("saves a title typed just before closing", async () => {
    await open();
    await typeTitle("Appena scritto");
    await click($(".task-detail .modal-close"));
    expect(props.onAutoSave).toHaveBeenCalledWith(expect.objectContaining({ title: "Appena scritto" }));
    await wait(TITLE_AUTOSAVE_MS * 2);
    expect(props.onAutoSave).toHaveBeenCalledTimes(1);
  });

  it("never autosaves a blank title", async () => {
    await open();
    await typeTitle("   ");
    await wait(TITLE_AUTOSAVE_MS);
    expect(props.onAutoSave).not.toHaveBeenCalled();
  });

  it("shows stored notes without event handlers, scripts or images", async () => {
    await open(task({ notes: `<p onclick="x()">a<img src=x onerror="y()"></p><script>z()</script>` }));
    expect($(".task-notes__surface")!.innerHTML).toBe("<p>a</p>");
  });

  it("lists the parent's phases for a sub-workspace's task and advances to the next one", async () => {
    await open();
    await click(buttons(".task-detail__menu-button")[0]);
    expect(buttons("[role=listbox] [role=option]").map((option) => option.textContent)).toEqual(["Da fare", "In corso"]);
    await click($("button.task-detail__advance"));
    expect(props.onAdvance).toHaveBeenCalledWith("t1");
  });

  it("moves to another workspace's first usable phase, the archive when it is the only one, never to one without phases", async () => {
    await open();
    await click(buttons(".task-detail__menu-button")[1]);
    const options = buttons(".workspace-option");
    const entry = (name: string) => options.find((option) => option.querySelector(".workspace-option__name")?.textContent === name)!;
    expect(entry("work").querySelector(".workspace-option__phase")!.textContent).toBe("stessa fase");
    expect(entry("empty").disabled).toBe(true);
    expect(entry("empty").querySelector(".workspace-option__phase")!.textContent).toBe("nessuna fase");
    await click(entry("archive-only"));
    expect(props.onMoveToProject).toHaveBeenCalledWith({ taskId: "t1", projectId: "archive-only", columnId: "only-archive" });
  });

  it("adds checklist items that are not blank", async () => {
    await open();
    const input = $<HTMLInputElement>(".task-checklist__add input")!;
    await interact(() => typeInto(input, "   "));
    await click(buttons(".task-checklist__add button")[0]);
    expect(props.onAddChecklistItem).not.toHaveBeenCalled();
    await interact(() => typeInto(input, "Comprare il latte"));
    await interact(() => {
      input.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true }));
    });
    expect(props.onAddChecklistItem).toHaveBeenCalledWith("t1", "Comprare il latte");
    expect(input.value).toBe("");
  });

  it("takes outside changes of the task into the form without undoing what it saved", async () => {
    await open();
    await typeTitle("Mio titolo");
    await wait(TITLE_AUTOSAVE_MS);
    await typeTitle("Mio titolo lungo");
    // The board echoes the saved title back, then a drag changes the phase.
    await view.rerender(<TaskDetailPanel {...props} task={task({ title: "Mio titolo" })} />);
    await view.rerender(<TaskDetailPanel {...props} task={task({ title: "Mio titolo", columnId: "doing" })} />);
    expect($<HTMLInputElement>(".task-detail__title")!.value).toBe("Mio titolo lungo");
    expect(buttons(".task-detail__menu-button")[0].textContent).toContain("In corso");
  });
});

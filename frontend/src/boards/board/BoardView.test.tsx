// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import { click, interact, render, type Rendered } from "../../testing/render";
import type { BoardColumn, Task } from "../types";
import { BoardView, type BoardViewProps } from "./BoardView";

const column = (id: string, name: string, position: number): BoardColumn => ({ id, projectId: "p", name, color: "#5450ff", icon: "ring", position });
function task(id: string, columnId: string, position: number, effort: string): Task {
  return { id, projectId: "p", columnId, title: id, notes: "", effort, lane: "general", position, startDate: null, dueDate: null, timelineColor: null, createdAt: "2026-01-01T00:00:00.000Z", updatedAt: "" };
}

let view: Rendered;
afterEach(() => view.unmount());

async function show(patch: Partial<BoardViewProps> = {}) {
  const props: BoardViewProps = {
    columns: [column("todo", "Da fare", 0), column("archive", "Archiviato", 1)],
    tasks: [task("low", "todo", 0, "Bassa"), task("urgent", "todo", 1, "Urgente"), task("archived", "archive", 0, "Nessuna")],
    selectedTaskId: null,
    projectNamesById: { p: "Lavoro" },
    dragEnabled: true,
    canCreateTask: true,
    language: "it",
    onSelectTask: vi.fn(),
    onMoveTask: vi.fn(),
    onCreateTask: vi.fn(),
    onSetTaskPriority: vi.fn(),
    onAdvanceTask: vi.fn(),
    onOpenArchive: vi.fn(),
    ...patch,
  };
  view = await render(<BoardView {...props} />);
  return props;
}

const titles = () => [...document.querySelectorAll(".task-card__title")].map((element) => element.textContent);

describe("board view", () => {
  it("shows the more urgent card first and the archive as a list button", async () => {
    const props = await show();
    expect(titles()).toEqual(["urgent", "low"]);
    const archive = document.querySelector('[data-column-id="archive"]')!;
    expect(archive.querySelector(".task-card")).toBeNull();
    expect(archive.querySelector(".board-column__count")!.textContent).toBe("1");
    await click(archive.querySelector(".board-column__archive-button"));
    expect(props.onOpenArchive).toHaveBeenCalled();
  });

  it("offers adding tasks only where it may", async () => {
    const props = await show();
    expect(document.querySelectorAll(".board-column__add")).toHaveLength(1);
    await click(document.querySelector(".board-column__footer-add"));
    expect(props.onCreateTask).toHaveBeenCalledWith("todo");
    await view.unmount();
    await show({ canCreateTask: false });
    expect(document.querySelector(".board-column__add, .board-column__footer-add")).toBeNull();
  });

  it("changes a priority from the card's menu, one menu open at a time", async () => {
    const props = await show();
    const pills = () => [...document.querySelectorAll<HTMLElement>(".task-card .priority-pill")];
    await click(pills()[0]);
    await click(pills()[1]);
    expect(document.querySelectorAll(".priority-menu")).toHaveLength(1);
    await click(pills()[1]);
    expect(document.querySelector(".priority-menu")).toBeNull();
    await click(pills()[0]);
    await interact(() => {
      document.body.dispatchEvent(new Event("pointerdown", { bubbles: true }));
    });
    expect(document.querySelector(".priority-menu")).toBeNull();
    await click(pills()[0]);
    await click([...document.querySelectorAll(".priority-menu__item")].find((item) => item.textContent === "Alta")!);
    expect(props.onSetTaskPriority).toHaveBeenCalledWith("urgent", "Alta");
    expect(document.querySelector(".priority-menu")).toBeNull();
    expect(props.onSelectTask).not.toHaveBeenCalled();
  });

  it("selects a card by click or with its open button, and advances it with its button", async () => {
    const props = await show();
    const card = document.querySelector<HTMLElement>('[data-task-id="low"]')!;
    // The card is no control itself: its open button, named by the title, stands beside the others.
    const open = card.querySelector<HTMLButtonElement>("button.task-card__open")!;
    expect([card.getAttribute("role"), card.tabIndex, open.childElementCount]).toEqual([null, -1, 0]);
    expect(document.getElementById(open.getAttribute("aria-labelledby")!)?.textContent).toBe(card.querySelector(".task-card__title")?.textContent);
    await click(card);
    await click(open);
    expect(props.onSelectTask).toHaveBeenCalledTimes(2);
    await click(card.querySelector(".task-card__advance"));
    expect(props.onAdvanceTask).toHaveBeenCalledWith("low");
    expect(props.onSelectTask).toHaveBeenCalledTimes(2);
  });

  it("offers ✓ only on cards that have a next phase", async () => {
    await show({ canAdvanceTask: (candidate) => candidate.id !== "low" });
    const advance = (id: string) => document.querySelector(`[data-task-id="${id}"] .task-card__advance`);
    expect([advance("urgent") !== null, advance("low") !== null]).toEqual([true, false]);
  });
});
